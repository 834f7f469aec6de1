// Every Copy B PDF as the ink falls on the sheet, at the data offsets a new user has, with the
// longest values of the fixtures, for tax years 2025 and 2026, simplex and duplex: each glyph's
// outline (from its font's metrics, placed where a reader places it) clear of every rule and of
// every glyph of another word, and no glyph or mark within a quarter inch of the sheet's edge,
// which most office printers leave unprinted. Form 1096 the same.
#include "pdf/FunctionsPrintHaru.h"
#include "pdf/PdfFormFrame.h"
#include "document/FormTables.h"
#include "formdefs/FormDefinition.h"
#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "FormCopiesSupport.h"
#include "PageInk.h"
#include "PdfTestSupport.h"
#include "ValueSizes.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/FaceBoxes.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using pdf_test::AddInkFaults;

void Report(const std::vector<std::string>& faults) {
    EXPECT_TRUE(faults.empty()) << pdf_test::ListFaults(faults);
}

// The check itself, on a LibHaru page: a word a rule runs through (in place or in a part the
// page shares), a "$" whose foot crosses the rule below it, a word over another and a word near
// the sheet's side are found; a word standing above a rule and one inside a box are not.
TEST(CopyInkCheck, FindsGlyphsOnRulesOverOtherGlyphsAndNearTheSheetsEdge) {
    const QString path = platform::JoinPath(testing_support::NewTempFolder(QStringLiteral("ink")),
                                            QStringLiteral("ink.pdf"));
    {
        HaruDocument document;
        ASSERT_TRUE(document.CompressAll());
        PdfCanvas& page = document.AddLetterPage();
        if (page.BeginRepeatedPart("rules")) {
            PdfDrawLine(page, 0.9f, 1.05f, 1.3f, 1.05f); // down through "Struck"
            page.EndRepeatedPart();
        }
        PdfDrawText(page, 1.0f, 1.0f, PdfFont::Helvetica, 10, "Struck", kAlignLeft);
        // At 10 pt the baseline stands 0.1285 in below the top; a "$" reaches 0.016 in below
        // it, round letters 0.002 in: a 1 pt rule at 1.14 in catches the one, not the other.
        PdfDrawText(page, 1.0f, 1.6f, PdfFont::Helvetica, 10, "$", kAlignLeft);
        PdfDrawLine(page, 1.14f, 1.5f, 1.14f, 1.9f);
        PdfDrawText(page, 1.0f, 2.0f, PdfFont::Helvetica, 10, "Above", kAlignLeft);
        PdfDrawLine(page, 1.14f, 1.95f, 1.14f, 2.6f);
        PdfDrawText(page, 3.0f, 1.0f, PdfFont::Helvetica, 10, "Over", kAlignLeft);
        PdfDrawText(page, 3.03f, 1.1f, PdfFont::Helvetica, 10, "Under", kAlignLeft);
        PdfDrawBox(page, 3.9f, 1.0f, 4.5f, 2.5f);
        PdfDrawText(page, 4.1f, 1.2f, PdfFont::Helvetica, 10, "Boxed", kAlignLeft);
        PdfDrawText(page, 5.0f, 0.15f, PdfFont::Helvetica, 10, "Edge", kAlignLeft);
        std::string error;
        ASSERT_TRUE(document.SaveToFile(path, &error)) << error;
    }
    const pdf_test::PageInk ink = pdf_test::ReadPageInk(path, 0);
    ASSERT_EQ(ink.error, "");
    std::set<std::string> words;
    for (const std::string& fault : pdf_test::InkFaults(ink))
        for (const char* w : {"Struck", "$", "Above", "Over", "Under", "Boxed", "Edge"})
            if (fault.find(std::string("\"") + w + "\"") != std::string::npos)
                words.insert(w);
    EXPECT_EQ(words, (std::set<std::string>{"Struck", "$", "Over", "Under", "Edge"}));
}

class CopyInk : public ::testing::TestWithParam<const FormDefinition*> {};

TEST_P(CopyInk, EveryGlyphClearOfRulesAndOtherGlyphsAndInsideThePrintableArea) {
    const PdfFormLayout& layout = *FindPdfFormLayout(GetParam()->info.id);
    const std::string name = layout.jobFormName;
    const std::vector<double> offsets = face_test::DefaultOffsets(layout.form);
    ASSERT_GE(offsets.size(), 2u) << name << " has a PDF layout but no print options";
    const RecordTable table = {face_test::LongestRecord(layout.form, layout.face(),
                                                        pdf_test::FixtureCodes(layout.form))};
    pdf_test::DocumentFixture doc;
    doc.Store(layout.form, table);
    const QString folder = testing_support::NewTempFolder(QStringLiteral("copy-ink"));
    std::vector<std::string> faults;
    for (const char* year : {"2025", "2026"})
        for (const int duplex : {0, 1}) {
            const std::string what = name + " " + year + (duplex ? " duplex" : " simplex");
            PdfJob job;
            const QString file = QString::fromStdString(name + "-" + year) +
                                 (duplex ? QStringLiteral("-duplex") : QStringLiteral("-simplex"));
            job.outputPath = platform::JoinPath(folder, file + QStringLiteral(".pdf"));
            job.form = FormIdFromName(name);
            job.copy = PrintCopy::B;
            job.taxYear = year;
            job.entries = "1";
            job.duplex = duplex;
            job.pageCount = duplex ? 2 : 1;
            job.leftOffset = offsets[0];
            job.topOffset1 = offsets[1];
            PdfGenerator generator(job);
            ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
            pdf_test::SaveArtifacts(job.outputPath, QStringLiteral("ink-") + file);
            for (int page = 0; page < job.pageCount; ++page)
                AddInkFaults(job.outputPath, page, what + (page ? " (back)" : ""), faults);
        }
    Report(faults);
}

// Every value at 6 points or more.
TEST_P(CopyInk, EveryValueAtSixPointsOrMore) {
    const PdfFormLayout& layout = *FindPdfFormLayout(GetParam()->info.id);
    const std::string name = layout.jobFormName;
    const std::vector<double> offsets = face_test::DefaultOffsets(layout.form);
    ASSERT_GE(offsets.size(), 2u);
    const RecordTable table = {face_test::LongestRecord(layout.form, layout.face(),
                                                        pdf_test::FixtureCodes(layout.form))};
    const TableRecords records(table, g_formFieldCount[layout.form]);
    pdf_test::DocumentFixture doc;
    doc.Store(layout.form, table);
    const QString folder = testing_support::NewTempFolder(QStringLiteral("copy-sizes"));
    std::vector<std::string> faults;
    for (const char* year : {"2025", "2026"}) {
        // The record's copy, then a copy with no record: the face alone.
        PdfJob job;
        job.outputPath = platform::JoinPath(folder, QString::fromStdString(name + "-" + year) +
                                                        QStringLiteral(".pdf"));
        job.form = FormIdFromName(name);
        job.copy = PrintCopy::B;
        job.taxYear = year;
        job.entries = "10";
        job.pageCount = 2;
        job.leftOffset = offsets[0];
        job.topOffset1 = offsets[1];
        PdfGenerator generator(job);
        ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
        // The values' words: what the face alone does not show.
        std::vector<value_sizes::SizedText> values;
        std::set<int> seen;
        for (const pdf_test::GlyphInk& g :
             pdf_test::GlyphsNotOn(pdf_test::ReadPageInk(job.outputPath, 0).glyphs,
                                   pdf_test::ReadPageInk(job.outputPath, 1).glyphs))
            if (seen.insert(g.wordIndex).second)
                values.push_back({g.word, g.size, g.left, g.top});
        for (const std::string& fault : value_sizes::SizeFaults(
                 values, layout.form, layout.face(), FaceMedia::Pdf, "B", records, 0))
            faults.push_back(name + " " + year + ": " + fault);
    }
    std::string listed;
    for (const std::string& fault : faults)
        listed += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " values off their size:" << listed;
}

// Form 1096 as the PDF writes it for a form's records, each tax year.
TEST(CopyInkForm1096, EveryGlyphClearOfRulesAndOtherGlyphsAndInsideThePrintableArea) {
    pdf_test::DocumentFixture doc;
    doc.Store(FormId::F1099NEC, {pdf_test::NecRecord(1)});
    const QString folder = testing_support::NewTempFolder(QStringLiteral("ink-1096"));
    std::vector<std::string> faults;
    for (const char* year : {"2025", "2026"}) {
        PdfJob job;
        job.outputPath = platform::JoinPath(folder, QString::fromLatin1(year) + QStringLiteral(".pdf"));
        job.form = FormId::F1099NEC;
        job.copy = PrintCopy::Form1096;
        job.taxYear = year;
        job.entries = "1";
        job.pageCount = 1;
        PdfGenerator generator(job);
        ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
        AddInkFaults(job.outputPath, 0, std::string("1096 ") + year, faults);
    }
    Report(faults);
}

INSTANTIATE_TEST_SUITE_P(Forms, CopyInk, ::testing::ValuesIn(pdf_test::FormsWithPdfCopies()),
                         face_test::FormParamName);

} // namespace
