#include "import/VelloroDlg.h"

#include "dialogkit/DialogRunner.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kCaptions[] = {
    "Automatically Generate PDF.",
    "Passcode protect PDF with last 4 digits of payer EIN.",
    "Create fire.txt file",
    "On the C: drive",
    "Under Program Files",
    "Under Program Files (x86)",
};

} // namespace

CVelloro::CVelloro(QWidget* parent) : CBaseDialog(parent) {
    setWindowTitle(QStringLiteral("Velloro"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Speed!  Automation.  You want it. We got it!"), this));
    auto* intro = new QLabel(QStringLiteral("Here you can control what files are automatically "
                                            "created when you drag and drop an excel file into "
                                            "the software.  Put a check in the boxes you want to "
                                            "automate:"),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        if (i == 3)
            layout->addWidget(new QLabel(QStringLiteral("Your print driver is located:"), this));
        m_boxes[i] = new QCheckBox(QString::fromLatin1(kCaptions[i]), this);
        SetControlId(m_boxes[i], kBoxIds[i]);
        layout->addWidget(m_boxes[i]);
    }
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    m_ok->setToolTip(QStringLiteral("Ok"));
    SetControlId(m_ok, kOkId);
    StyleButton(m_ok);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    connect(m_ok, &QPushButton::clicked, this, &CVelloro::OnClickedOk);
    LoadSettings();
}

void CVelloro::LoadSettings() {
    const VelloroSettings settings = ReadVelloroSettings();
    for (size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(settings[i] == 1);
}

void CVelloro::OnClickedOk() {
    VelloroSettings settings{};
    for (size_t i = 0; i < m_boxes.size(); ++i)
        settings[i] = m_boxes[i]->isChecked() ? 1 : 0;
    QString error;
    if (!WriteVelloroSettings(settings, &error)) {
        platform::ShowError(
            QStringLiteral("The one-step settings could not be saved: %1").arg(error));
        return;
    }
    accept();
}

void RunVelloroSettings(QWidget* parent) {
    CVelloro dialog(parent);
    RunModal(dialog);
}
