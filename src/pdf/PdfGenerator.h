#pragma once

#include "formdefs/1096/Pdf1096.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/PageSequence.h"
#include "pdf/PdfJob.h"

#include <QString>

#include <functional>
#include <vector>

class PdfCanvas;

// At most this many pages go into one file; a longer job is split.
constexpr int kPdfPagesPerFile = 8000;

// One output file of a job.
struct PdfFilePlan {
    QString path;
    int firstPage; // page indexes of the whole job, from 1
    int lastPage;
};

// The files a job of `pageCount` pages is written to: the output path itself when one file is
// enough, otherwise "<name>_0.pdf", "<name>_1.pdf", ... in the output path's folder.
std::vector<PdfFilePlan> PlanPdfFiles(const QString& outputPath, int pageCount,
                                      int pagesPerFile = kPdfPagesPerFile);

// Turns one PdfJob into its PDF file or files, page by page. No window: the progress dialog
// and the one-step run drive it and show its outcome.
class PdfGenerator {
public:
    explicit PdfGenerator(PdfJob job);

    // The folder part of a path (before its last separator); empty when it has none.
    static QString GetFolderPart(const QString& path);

    // Called for every page index that is a multiple of 50 with the job's page count; return
    // false to stop the run.
    void SetProgressHandler(std::function<bool(int page, int total)> handler);
    // Called once per file before it is saved.
    void SetSavingHandler(std::function<void()> handler);
    // Lowers the pages of one file (tests).
    void SetPagesPerFile(int pages) { m_pagesPerFile = pages; }

    // Writes every file. False when nothing or not everything was written; ErrorText() then
    // tells the user why.
    bool GeneratePdfFiles();
    // Writes one file with the page indexes first..last.
    bool GeneratePdfRange(const QString& path, int first, int last);
    // Draws page index i of the job (from 1) by the job's copy, layout mode and form name.
    void DrawPage(PdfCanvas& page, int pageIndex) const;

    const PdfJob& Job() const { return m_job; }
    const QString& ErrorText() const { return m_errorText; }
    bool WasCancelled() const { return m_cancelled; }
    const std::vector<QString>& WrittenFiles() const { return m_written; }
    // The values of the records drawn that are not whole in their boxes.
    const CutValues& NotWholeValues() const { return m_cut; }

private:
    QString FormNameText() const;

    PdfJob m_job;
    PageSequence m_pages; // of m_job
    int m_pagesPerFile = kPdfPagesPerFile;
    std::function<bool(int, int)> m_progress;
    std::function<void()> m_saving;
    QString m_errorText;
    QString m_detail;
    bool m_cancelled = false;
    std::vector<QString> m_written;
    CutValues m_cut;
};

// What the user is told once every file of a run is written.
enum class PdfDoneReport {
    Tell,        // the file's name and folder
    OfferToOpen, // the same, and whether to open it now (opened when the answer is Yes)
};

// The text that names what a run wrote: its file and folder, or the count of split files.
QString PdfWrittenText(const std::vector<QString>& written);

// What the message that ends a run says of the values it could not show whole in their boxes
// (NotWholeValuesText); empty where every value was whole.
QString PdfNotWholeText(const PdfGenerator& generator);

// A whole run as the generator dialog does it, without the window: writes the files, then
// tells the user the outcome through platform::Ui() (where the file is, except for the Form
// 1096 PDF, whose dialog form name is "1096"). True when every file was written.
bool RunPdfJobAndReport(PdfGenerator& generator, const QString& dialogFormName,
                        PdfDoneReport report = PdfDoneReport::Tell,
                        const std::function<void()>& beforeReport = {});
