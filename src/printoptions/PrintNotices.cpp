#include "printoptions/PrintNotices.h"

#include "platform/Ui.h"
#include "printoptions/PrintOptionsModel.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCopyAText = QStringLiteral(
    "Copy A of the official IRS form appears in a red ink.  Because paper forms are scanned "
    "during processing, you cannot file Form 1096, 1098, or 1099 that are printed from this "
    "software.  Copy A that is printed is for information purposes only.");

void BuildCopyANotice(CBaseDialog* dialog, const QString& second) {
    dialog->setWindowTitle(QStringLiteral("Copy A is for informational purposes only"));
    auto* layout = new QVBoxLayout(dialog);
    auto* attention = new QLabel(QStringLiteral("ATTENTION:"), dialog);
    SetControlId(attention, 1201);
    QFont bold = attention->font();
    bold.setBold(true);
    attention->setFont(bold);
    layout->addWidget(attention);
    for (const QString& text : {kCopyAText, second}) {
        auto* label = new QLabel(text, dialog);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    SetControlId(ok, 1);
    dialog->StyleButton(ok);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
}

} // namespace

CPrintNotice::CPrintNotice(QWidget* parent) : CBaseDialog(parent) {
    setWindowTitle(QStringLiteral("Question"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please select the module:"), this));
    m_forms = new QListWidget(this);
    SetControlId(m_forms, 2952);
    for (const PrintNoticeEntry& entry : PrintNoticeEntries())
        m_forms->addItem(QString::fromLatin1(entry.text));
    layout->addWidget(m_forms);
    connect(m_forms, &QListWidget::currentRowChanged, this, &CPrintNotice::OnSelChangeForms);
}

void CPrintNotice::OnSelChangeForms() {
    const int index = m_forms->currentRow();
    const auto& entries = PrintNoticeEntries();
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    m_chosenForm = QString::fromLatin1(entries[static_cast<size_t>(index)].code);
    accept();
}

CPrintCopyA1Dlg::CPrintCopyA1Dlg(QWidget* parent) : CBaseDialog(parent) {
    BuildCopyANotice(this, QStringLiteral("Copy B, C, D as well as Copy 1 and 2 can be printed on "
                                          "plain, letter size paper."));
}

CPrintCopyADlg::CPrintCopyADlg(QWidget* parent) : CBaseDialog(parent) {
    BuildCopyANotice(this, QStringLiteral("Copy B and C can be printed on plain, letter size "
                                          "paper."));
}

CSaveNotice::CSaveNotice(QWidget* parent) : CBaseDialog(parent) {
    setWindowTitle(QStringLiteral("Save Notice"));
    auto* layout = new QVBoxLayout(this);
    for (const QString& text :
         {QStringLiteral("Your data file has been saved!  You can retrieve the data by going to "
                         "File/Open within the software."),
          QStringLiteral("This data file is in binary format and is NOT what you want to "
                         "transmit to the IRS FIRE System.  To file electronically, you want to "
                         "click on the FIRE button, then hit Create to generate a fire.txt file.  "
                         "The fire.txt file is a small,"),
          QStringLiteral("readable, notepad file.")}) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* dontShow = new QCheckBox(QStringLiteral("Don't show me this notice again."), this);
    SetControlId(dontShow, 1004);
    layout->addWidget(dontShow);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(ok, 1);
    StyleButtonWithTip(ok, QStringLiteral("Ok"));
    layout->addWidget(ok);
    connect(dontShow, &QCheckBox::clicked, this, &CSaveNotice::OnDontShowAgain);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CSaveNotice::OnDontShowAgain(bool checked) {
    QString error;
    if (!SaveNoticeChoice(checked, &error))
        platform::ShowError(QStringLiteral("The notice choice could not be saved: ") + error);
}
