#include "printoptions/Form1096Dialogs.h"

#include "controls/HotEdit.h"
#include "dialogkit/HeldTextBoxes.h"
#include "document/FunctionsDate.h"
#include "platform/Numbers.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"
#include "print/SharedFormParts.h"
#include "printoptions/PrintOptionsModel.h"
#include "printoptions/PrintOptionsWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* Button(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    SetControlId(button, id);
    button->setAutoDefault(false);
    return button;
}

} // namespace

CPrintTable1096Dlg::CPrintTable1096Dlg(QWidget* parent) : CBaseDialog(parent) {
    setWindowTitle(QStringLiteral("Print Options"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    SetControlId(title, 2411);
    StyleCaptionStatic(title, QStringLiteral("Form 1096"));
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("1.  Print Options"), this));
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel(QStringLiteral("Payment year"), this));
    m_year = new QComboBox(this);
    m_year->setEditable(true);
    SetControlId(m_year, 5329);
    for (const std::string& year : YearListEntries(YearList::TaxYears))
        m_year->addItem(QString::fromStdString(year));
    yearRow->addWidget(m_year);
    layout->addLayout(yearRow);

    layout->addWidget(new QLabel(QStringLiteral("2.  Offsets"), this));
    auto* grid = new QGridLayout;
    const int ids[4] = {2954, 3417, 2956, 2957};
    const char* labels[4] = {"left =", "top 1 =", "top 2 =", "top 3 ="};
    for (int i = 0; i < 4; ++i) {
        m_edits[i] = new CHotEdit(this);
        SetControlId(m_edits[i], ids[i]);
        grid->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), i, 0);
        grid->addWidget(m_edits[i], i, 1);
        m_stored.push_back({m_edits[i], OffsetCaption(labels[i])});
    }
    layout->addLayout(grid);
    for (const char* note :
         {"Note:",
          "There are three data clusters for the 1096, each with its own vertical offset "
          "adjustments.",
          "The first cluster is the Filer's name, address, contact, email and Boxes 1 through 7.",
          "The second offset controls the contact name and set of check boxes.",
          "The third is the signature, title and date of signature line.",
          "You can adjust any of the top offsets so that the text prints perfectly on the "
          "form."})
        layout->addWidget(new QLabel(QString::fromLatin1(note), this));
    auto* save = Button(QString(), 1166, this);
    auto* reset = Button(QStringLiteral("Reset"), 1167, this);
    auto* offsetButtons = new QHBoxLayout;
    offsetButtons->addWidget(save);
    offsetButtons->addWidget(reset);
    layout->addLayout(offsetButtons);
    layout->addWidget(new QLabel(QStringLiteral("3.  Paper size"), this));
    m_letter = new QCheckBox(QStringLiteral("Letter"), this);
    m_legal = new QCheckBox(QStringLiteral("Legal"), this);
    SetControlId(m_letter, 1004);
    SetControlId(m_legal, 3475);
    layout->addWidget(m_letter);
    layout->addWidget(m_legal);
    auto* ok = Button(QStringLiteral("OK"), 1, this);
    auto* cancel = Button(QStringLiteral("Cancel"), 2, this);
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    StyleButton(ok);
    StyleButton(cancel);
    StyleSaveButton(save);
    StyleButton(reset);

    connect(save, &QPushButton::clicked, this, &CPrintTable1096Dlg::OnSaveOffsets);
    connect(reset, &QPushButton::clicked, this, &CPrintTable1096Dlg::OnResetOffsets);
    connect(m_letter, &QCheckBox::clicked, this, &CPrintTable1096Dlg::OnLetter);
    connect(m_legal, &QCheckBox::clicked, this, &CPrintTable1096Dlg::OnLegal);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const std::vector<std::string> texts = Load1096OffsetTexts();
    for (int i = 0; i < 4; ++i)
        m_edits[i]->setText(platform::FromWin1252(texts[static_cast<size_t>(i)]));
    OnLetter();
    m_year->setCurrentIndex(DefaultTaxYearIndex(YearListEntries(YearList::TaxYears), 0));
}

void CPrintTable1096Dlg::OnSaveOffsets() {
    if (!TextsHeldOrRefuse(m_stored, windowTitle()))
        return;
    std::vector<std::string> lines;
    for (QLineEdit* edit : m_edits)
        lines.push_back(platform::ToWin1252(edit->text()));
    QString error;
    if (!WriteOffsetLines(QStringLiteral("1096 offset.txt"), lines, &error))
        platform::ShowError(QStringLiteral("The offsets could not be saved: ") + error);
}

void CPrintTable1096Dlg::OnResetOffsets() {
    const std::vector<std::string> texts = Default1096OffsetTexts();
    for (int i = 0; i < 4; ++i)
        m_edits[i]->setText(QString::fromStdString(texts[static_cast<size_t>(i)]));
}

void CPrintTable1096Dlg::OnLetter() {
    m_letter->setChecked(true);
    m_legal->setChecked(false);
}

void CPrintTable1096Dlg::OnLegal() {
    m_legal->setChecked(true);
    m_letter->setChecked(false);
}

bool CPrintTable1096Dlg::UpdateData(bool save) {
    if (!save)
        return true;
    if (!TextsHeldOrRefuse(m_stored, windowTitle()))
        return false;
    PrintRunSettings r;
    r.copy = PrintCopy::Form1096;
    r.pageCount = 1;
    r.entries = "1";
    r.legalPaper = m_legal->isChecked();
    r.taxYear = TaxYearFromIndex(m_year->currentIndex());
    r.topOffset1 = platform::CAtof(platform::ToWin1252(m_edits[1]->text()));
    r.topOffset2 = platform::CAtof(platform::ToWin1252(m_edits[2]->text()));
    r.topOffset3 = platform::CAtof(platform::ToWin1252(m_edits[3]->text()));
    r.leftOffset = platform::CAtof(platform::ToWin1252(m_edits[0]->text()));
    m_results = std::move(r);
    OnSaveOffsets();
    return true;
}

CPrint1096ContactInformationDlg::CPrint1096ContactInformationDlg(QWidget* parent)
    : CBaseDialog(parent) {
    setWindowTitle(QStringLiteral("Print 1096 Contact Information"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("The software will automatically calculate and fill-in all of the Form "
                       "1096 information except this contact information shown below.  You can "
                       "leave these boxes blank or fill in now."),
        this));
    auto* grid = new QGridLayout;
    const int ids[4] = {5842, 1003, 5843, 1004};
    const char* captions[4] = {"Name of person to contact", "Telephone number", "Email address",
                               "Fax number"};
    for (int i = 0; i < 4; ++i) {
        m_edits[i] = new CHotEdit(this);
        SetControlId(m_edits[i], ids[i]);
        auto* cell = new QVBoxLayout;
        cell->addWidget(new QLabel(QString::fromLatin1(captions[i]), this));
        cell->addWidget(m_edits[i]);
        grid->addLayout(cell, i / 2, i % 2);
        m_stored.push_back({m_edits[i], QString::fromLatin1(captions[i])});
    }
    layout->addLayout(grid);
    layout->addWidget(new QLabel(
        QStringLiteral("The contact information is not transmitted electronically to the IRS "
                       "and is only required if you paper file forms to the IRS."),
        this));
    auto* ok = Button(QStringLiteral("OK"), 1, this);
    ok->setDefault(true);
    StyleButtonWithTip(ok, QStringLiteral("Ok"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Opens with what was saved, so OK does not wipe it.
    const ContactInformation info = ReadContactInformation();
    const std::string* values[4] = {&info.contact, &info.phone, &info.email, &info.fax};
    for (int i = 0; i < 4; ++i)
        m_edits[i]->setText(platform::FromWin1252(*values[i]));
}

bool CPrint1096ContactInformationDlg::UpdateData(bool save) {
    if (!save)
        return true;
    if (!TextsHeldOrRefuse(m_stored, windowTitle()))
        return false;
    ContactInformation info;
    info.contact = platform::ToWin1252(m_edits[0]->text());
    info.phone = platform::ToWin1252(m_edits[1]->text());
    info.email = platform::ToWin1252(m_edits[2]->text());
    info.fax = platform::ToWin1252(m_edits[3]->text());
    QString error;
    if (!SaveContactInformation(info, &error))
        platform::ShowError(QStringLiteral("The contact information could not be saved: ") + error);
    return true;
}
