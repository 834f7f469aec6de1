#include "pdf/ProgressPDF.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

ProgressPDF::ProgressPDF(QWidget* parent, PdfJob job, const QString& formName, PdfDoneReport report)
    : CBaseDialog(parent), m_generator(std::move(job)), m_formName(formName), m_report(report) {
    setWindowTitle(QStringLiteral("Generating PDF Document"));
    auto* layout = new QVBoxLayout(this);
    auto addLabel = [&](int id, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        SetControlId(label, id);
        layout->addWidget(label);
        return label;
    };
    addLabel(kIdTitle, QStringLiteral("Generating PDF document"));
    addLabel(kIdMode, QStringLiteral("Velloro Mode"));
    m_pageCounter = addLabel(kIdPageCounter, QStringLiteral("Page 1 of 1000"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    StyleButton(m_cancel);
    layout->addWidget(m_cancel, 0, Qt::AlignCenter);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelRequested = true; });
    setMinimumWidth(360);

    m_generator.SetProgressHandler([this](int page, int total) {
        ShowPageProgress(page, total);
        return !m_cancelRequested;
    });
    m_generator.SetSavingHandler([this] { ShowSavingDocument(); });
}

QString ProgressPDF::PageCounterText() const {
    return m_pageCounter->text();
}

void ProgressPDF::ShowPageProgress(int page, int total) {
    m_pageCounter->setText(QStringLiteral("Printing page %1 of %2").arg(page).arg(total));
    // The run happens inside one handler: let the counter repaint and the Cancel click in.
    QCoreApplication::processEvents();
}

void ProgressPDF::ShowSavingDocument() {
    m_pageCounter->setText(QStringLiteral("Saving Document"));
    m_cancel->setEnabled(false);
    QCoreApplication::processEvents();
}

void ProgressPDF::showEvent(QShowEvent* event) {
    CBaseDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(0, this, &ProgressPDF::OnStartGenerating);
}

void ProgressPDF::OnStartGenerating() {
    // The outcome shows over the view, not over the finished progress window.
    if (RunPdfJobAndReport(m_generator, m_formName, m_report, [this] { hide(); }))
        accept();
    else
        reject();
}

int RunProgressPdf(const PdfJob& job, const QString& formName, const ProgressPdfRunner& runModal,
                   PdfDoneReport report) {
    ProgressPDF dialog(nullptr, job, formName, report);
    return RunDialog(dialog, runModal);
}
