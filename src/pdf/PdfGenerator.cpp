#include "pdf/PdfGenerator.h"

#include "document/StoreRecords.h"
#include "entry/RecordLayout.h"
#include "pdf/FunctionsPrintHaru.h"
#include "pdf/OneStepOutput.h"
#include "pdf/PdfFormFrame.h"
#include "print/NotWholeValues.h"
#include "platform/Heap.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

int LastSeparator(const QString& path) {
    return static_cast<int>(
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(platform::PathSeparator())));
}

bool IsForm1096Job(const PdfJob& job) {
    return job.copy == PrintCopy::Form1096;
}

// A PDF copy is one record a page, with its instructions.
RunShape ShapeOf(const PdfJob& job) {
    return {.form1096 = IsForm1096Job(job), .duplex = job.duplex, .slotsPerPage = 1};
}

} // namespace

QString PdfGenerator::GetFolderPart(const QString& path) {
    const int at = LastSeparator(path);
    return at < 0 ? QString() : path.left(at);
}

std::vector<PdfFilePlan> PlanPdfFiles(const QString& outputPath, int pageCount, int pagesPerFile) {
    std::vector<PdfFilePlan> plan;
    if (pageCount <= 0 || pagesPerFile <= 0)
        return plan;
    const int files = (pageCount + pagesPerFile - 1) / pagesPerFile;
    if (files == 1) {
        plan.push_back({outputPath, 1, pageCount});
        return plan;
    }
    const QString folder = PdfGenerator::GetFolderPart(outputPath);
    QString name = pdfout::ExcelFileTitle(outputPath);
    name.remove(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    for (int k = 0; k < files; ++k) {
        const QString fileName = name + QStringLiteral("_%1.pdf").arg(k);
        plan.push_back({folder.isEmpty() ? fileName : platform::JoinPath(folder, fileName),
                        k * pagesPerFile + 1, std::min((k + 1) * pagesPerFile, pageCount)});
    }
    return plan;
}

PdfGenerator::PdfGenerator(PdfJob job)
    : m_job(std::move(job)), m_pages(ShapeOf(m_job), m_job.entries) {}

void PdfGenerator::SetProgressHandler(std::function<bool(int, int)> handler) {
    m_progress = std::move(handler);
}

void PdfGenerator::SetSavingHandler(std::function<void()> handler) {
    m_saving = std::move(handler);
}

QString PdfGenerator::FormNameText() const {
    return platform::FromWin1252(m_job.FormName());
}

bool PdfGenerator::GeneratePdfFiles() {
    platform::KeepFreedHeapMemory();
    m_errorText.clear();
    m_cancelled = false;
    m_written.clear();
    m_cut.Clear();
    if (m_job.pageCount <= 0) {
        m_errorText = QStringLiteral("No PDF document was made for %1: there are no pages to "
                                     "write.")
                          .arg(FormNameText());
        return false;
    }
    if (!IsForm1096Job(m_job) && !FindPdfFormLayout(m_job.form)) {
        m_errorText = QStringLiteral("No PDF document was made: form %1 has no PDF layout.")
                          .arg(FormNameText());
        return false;
    }
    for (const PdfFilePlan& file :
         PlanPdfFiles(m_job.outputPath, m_job.pageCount, m_pagesPerFile)) {
        if (!GeneratePdfRange(file.path, file.firstPage, file.lastPage)) {
            if (m_cancelled)
                m_errorText = QStringLiteral("PDF generation was cancelled. %1 file(s) had been "
                                             "written before.")
                                  .arg(m_written.size());
            else
                m_errorText = QStringLiteral("There was an error writing the PDF document for ") +
                              FormNameText() + QStringLiteral(": ") + m_detail;
            return false;
        }
        m_written.push_back(file.path);
    }
    return true;
}

bool PdfGenerator::GeneratePdfRange(const QString& path, int first, int last) {
    m_detail.clear();
    HaruDocument document;
    if (!document.IsValid()) {
        m_detail =
            QStringLiteral("There was an error generating the PDF document for ") + FormNameText();
        return false;
    }
    if (!document.CompressAll()) {
        m_detail = QStringLiteral("There was an error setting the compression parameter");
        return false;
    }
    if (!m_job.ownerPassword.empty() && !m_job.userPassword.empty())
        document.Encrypt(m_job.ownerPassword, m_job.userPassword);
    for (int i = first; i <= last; ++i) {
        if (i % 50 == 0 && m_progress && !m_progress(i, m_job.pageCount)) {
            m_cancelled = true;
            return false;
        }
        PdfCanvas& page = document.AddLetterPage();
        page.SetCutValues(&m_cut);
        DrawPage(page, i);
    }
    if (m_saving)
        m_saving();
    std::string error;
    if (document.SaveToFile(path, &error))
        return true;
    m_detail = QStringLiteral("the file \"%1\" could not be saved (%2)")
                   .arg(path, QString::fromLatin1(error));
    return false;
}

void PdfGenerator::DrawPage(PdfCanvas& page, int pageIndex) const {
    const RunPage sequenced = m_pages.Page(pageIndex - 1);
    if (sequenced.kind == RunPageKind::Form1096) {
        Pdf1096DrawPage(page, m_job.taxYear, m_job.FormName(), sequenced.index, m_job.leftOut);
        return;
    }
    const PdfFormLayout* layout = FindPdfFormLayout(m_job.form);
    if (!layout)
        return;
    if (sequenced.kind == RunPageKind::MailingPage)
        PdfDrawRecordMailingPage(*layout, page, sequenced.Row());
    else
        PdfDrawRecordCopyPage(*layout, page, StoreRecords::OfForm(layout->form), m_job.taxYear,
                              sequenced.Row(), m_job.leftOffset, m_job.topOffset1);
}

QString PdfWrittenText(const std::vector<QString>& written) {
    if (written.empty())
        return QString();
    const QFileInfo first(written.front());
    const QString folder = QDir::toNativeSeparators(first.absolutePath());
    if (written.size() == 1)
        return QStringLiteral("The PDF document \"%1\" was written in the folder \"%2\".")
            .arg(first.fileName(), folder);
    return QStringLiteral("%1 PDF documents were written in the folder \"%2\", the first "
                          "\"%3\".")
        .arg(written.size())
        .arg(folder, first.fileName());
}

QString PdfNotWholeText(const PdfGenerator& generator) {
    const PdfFormLayout* layout =
        IsForm1096Job(generator.Job()) ? nullptr : FindPdfFormLayout(generator.Job().form);
    return layout ? NotWholeValuesText(layout->form, StoreRecords::OfForm(layout->form),
                                       generator.NotWholeValues())
                  : QString();
}

bool RunPdfJobAndReport(PdfGenerator& generator, const QString& dialogFormName,
                        PdfDoneReport report, const std::function<void()>& beforeReport) {
    const bool written = generator.GeneratePdfFiles();
    if (beforeReport)
        beforeReport();
    if (!written) {
        if (generator.WasCancelled())
            platform::Ui().ShowMessage(generator.ErrorText(), QStringLiteral("Message"),
                                       platform::MessageButtons::Ok,
                                       platform::MessageIcon::Information);
        else
            platform::Ui().ShowMessage(generator.ErrorText(), QStringLiteral("Error"),
                                       platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    if (dialogFormName == QLatin1String("1096"))
        return true;
    QString text = PdfWrittenText(generator.WrittenFiles());
    const int voidLeftOut = static_cast<int>(generator.Job().leftOut.size());
    if (voidLeftOut > 0)
        text +=
            QStringLiteral("\n\n") + QString::fromStdString(layout::VoidLeftOutText(voidLeftOut));
    if (const QString notWhole = PdfNotWholeText(generator); !notWhole.isEmpty())
        text += QStringLiteral("\n\n") + notWhole;
    if (report == PdfDoneReport::Tell) {
        platform::Ui().ShowMessage(text, QStringLiteral("PDF Document"),
                                   platform::MessageButtons::Ok,
                                   platform::MessageIcon::Information);
        return true;
    }
    if (platform::Ui().ShowMessage(text + QStringLiteral("\n\nOpen it now?"),
                                   QStringLiteral("PDF Document"), platform::MessageButtons::YesNo,
                                   platform::MessageIcon::Question) == platform::MessageReply::Yes)
        platform::OpenOrTell(generator.WrittenFiles().front(), QStringLiteral("PDF Document"));
    return true;
}
