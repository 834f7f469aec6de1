#include "printoptions/ProgressPrint.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

ProgressPrint::ProgressPrint(QWidget* parent, Run run) : CBaseDialog(parent), m_run(std::move(run)) {
    setWindowTitle(QStringLiteral("Printing"));
    auto* layout = new QVBoxLayout(this);
    m_pageCounter = new QLabel(QStringLiteral("Printing"), this);
    m_pageCounter->setAlignment(Qt::AlignCenter);
    SetControlId(m_pageCounter, kIdPageCounter);
    layout->addWidget(m_pageCounter);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    StyleButton(m_cancel);
    layout->addWidget(m_cancel, 0, Qt::AlignCenter);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_cancelRequested = true;
        m_cancel->setEnabled(false);
    });
    setMinimumWidth(360);
}

QString ProgressPrint::PageCounterText() const {
    return m_pageCounter->text();
}

void ProgressPrint::ShowPageProgress(int page, int total) {
    m_pageCounter->setText(QStringLiteral("Printing page %1 of %2").arg(page).arg(total));
    // The run happens inside one handler: let the counter repaint and the Cancel click in.
    QCoreApplication::processEvents();
}

void ProgressPrint::showEvent(QShowEvent* event) {
    CBaseDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(0, this, &ProgressPrint::OnStartPrinting);
}

void ProgressPrint::reject() {
    if (m_running) {
        m_cancelRequested = true;
        m_cancel->setEnabled(false);
        return;
    }
    CBaseDialog::reject();
}

void ProgressPrint::OnStartPrinting() {
    m_running = true;
    m_outcome = m_run([this](int page, int total) {
        ShowPageProgress(page, total);
        return !m_cancelRequested;
    });
    m_running = false;
    if (m_outcome == PrintOutcome::Printed)
        accept();
    else
        reject();
}
