// A record of long values on Copy B of every form that has one as a PDF and printed: each value
// shows whole in its box (both lines of a street of two), or the message that ends the run names
// the record and the value's box. The PDF's message is the one the generator window shows; the
// printed copy's is what the print's message adds (NotWholeValuesText); one print through the
// print service shows it, 1099-G's street and box 10b.
#include "PaperCopiesSupport.h"
#include "PdfText.h"
#include "PrintTestSupport.h"

#include "../pdf/PdfTestSupport.h"
#include "../pdf/TextBoxInk.h"
#include "document/StoreRecords.h"
#include "entry/DateParts.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099g/RecordFields1099G.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceBoxes.h"
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfGenerator.h"
#include "platform/Ui.h"
#include "print/FormPrintRun.h"
#include "print/NotWholeValues.h"
#include "support/WordBoxes.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace paper_test;

// A street typed on two lines, as a filer abroad keeps it.
constexpr const char* kStreet =
    "1234 AVENUE DES CHAMPS-ELYSEES BATIMENT C APPARTEMENT 5678|ESCALIER B ETAGE 12";

// Every form with a Copy B both as a PDF and printed.
std::vector<const FormDefinition*> Forms() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* definition : print_test::FormsWithPaperCopies())
        if (definition->pdf && definition->printOptions && FindPdfFormLayout(definition->info.id) &&
            CopyBRun(*definition, 1))
            forms.push_back(definition);
    return forms;
}

// The record: every free-text box a text of about a hundred characters, names of 85, the
// recipient's street on two lines.
RecordRow LongRecord(const FormDefinition& definition) {
    const FormId form = definition.info.id;
    RecordRow row =
        pdf_test::TextBoxRecord(form, definition.face(), "33.33", pdf_test::LongNameCases().back());
    row.resize(static_cast<size_t>(definition.info.fieldsPerRecord));
    const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
    if (roles.recipientStreet != layout::kNoField)
        row[static_cast<size_t>(roles.recipientStreet)] = kStreet;
    return row;
}

bool Shows(const std::vector<std::string>& page, const std::string& word) {
    for (size_t i = 0; i < page.size(); ++i) {
        if (page[i] == word)
            return true;
        // A word wider than its line, broken inside itself onto the next.
        std::string joined = page[i];
        for (size_t j = i + 1; j < page.size() && joined.size() < word.size() &&
                               word.compare(0, joined.size(), joined) == 0;
             ++j)
            joined += page[j];
        if (joined == word)
            return true;
    }
    return false;
}

// Each text value of the copy on `media` whose words the page does not all show is named in
// `message` with its record and one of its fields' boxes.
void ExpectWholeOrNamed(const FormDefinition& definition, FaceMedia media, const RecordRow& record,
                        const std::vector<std::string>& page, const QString& message,
                        const std::string& what) {
    const FormId form = definition.info.id;
    const FormFace& face = definition.face();
    const RecordTable table = {record};
    const TableRecords stored(table, static_cast<int>(record.size()));
    const layout::CopyRecords copy(face, stored, 0);
    FillOptions options;
    for (const FillItem& item : face.fill) {
        if ((item.media != FaceMedia::Both && item.media != media) ||
            !ShowsOnCopy(item.copies, "B"))
            continue;
        switch (item.style) {
        case FillItem::Value:
        case FillItem::Lines:
        case FillItem::AddressBlock:
        case FillItem::AddressWithPhone:
        case FillItem::AddressLinesAsShown:
        case FillItem::CityStateZip:
        case FillItem::CityLineAsShown:
            break;
        default:
            continue;
        }
        std::string text = FillText(item, copy, 0, options);
        for (char& c : text)
            if (c == '\r' || c == '\n')
                c = ' ';
        std::string missing;
        for (const std::string& word : testing_support::SplitWords(text))
            if (!Shows(page, word))
                missing = word;
        if (missing.empty())
            continue;
        bool named = false;
        for (size_t k = 0; k < std::size(item.fields) && (k == 0 || item.fields[k] != 0); ++k) {
            const int field = item.fields[k];
            const layout::FieldControl* control = layout::GetFieldControl(form, field);
            named = named ||
                    (control && message.contains(QStringLiteral("Record 1 (")) &&
                     message.contains(
                         QStringLiteral("box \"%1\"").arg(QString::fromUtf8(control->caption))));
        }
        EXPECT_TRUE(named) << what << ": \"" << text << "\" shows no \"" << missing
                           << "\", and the message does not name its box:\n"
                           << message.toStdString();
    }
}

std::vector<std::string> Texts(const std::vector<print_test::PdfWord>& words) {
    std::vector<std::string> texts;
    for (const print_test::PdfWord& w : words)
        texts.push_back(w.text);
    return texts;
}

class NotWholeValues : public PaperCopies,
                       public ::testing::WithParamInterface<const FormDefinition*> {};

TEST_P(NotWholeValues, EachValueIsWholeOrNamedInTheMessageThatEndsTheRun) {
    const FormDefinition& definition = *GetParam();
    const FormId form = definition.info.id;
    const RecordRow record = LongRecord(definition);
    print_test::StoreRecords(m_doc, form, {record});
    const std::string name = definition.info.shortCode;

    // The PDF copy, made as the view makes it: the generator's run and its message.
    PdfJob job = pdf_test::CopyBJob(form, QStringLiteral("not-whole"), 1);
    PdfGenerator generator(job);
    QString pdfMessage;
    {
        platform::ScopedRecordingUi ui;
        ASSERT_TRUE(RunPdfJobAndReport(generator, QString::fromStdString(name)));
        ASSERT_EQ(ui->messages.size(), 1u);
        pdfMessage = ui->messages[0].text;
    }
    testing_support::SaveArtifact(
        QStringLiteral("pdf"), QStringLiteral("not-whole-%1.pdf").arg(QString::fromStdString(name)),
        job.outputPath);
    ExpectWholeOrNamed(definition, FaceMedia::Pdf, record,
                       Texts(print_test::ReadPdfWords(job.outputPath, 0)), pdfMessage,
                       name + " PDF");

    // The printed copy, and what its message says of the values.
    const std::optional<PrintChoices> run = CopyBRun(definition, 1);
    ASSERT_TRUE(run);
    const QString pdf =
        QDir(testing_support::NewTempFolder(QStringLiteral("not-whole-paper")))
            .filePath(QString::fromStdString(print_test::SafeName(name)) + QStringLiteral(".pdf"));
    CutValues cut;
    ASSERT_NO_FATAL_FAILURE(PrintThroughPdfPrinter(*run, pdf, &cut));
    testing_support::SaveArtifact(
        QStringLiteral("print"),
        QStringLiteral("not-whole-%1.pdf").arg(QString::fromStdString(name)), pdf);
    ExpectWholeOrNamed(
        definition, FaceMedia::Paper, record, Texts(print_test::ReadPdfWords(pdf, 0)),
        NotWholeValuesText(form, StoreRecords::OfForm(form), cut), name + " printed");
}

INSTANTIATE_TEST_SUITE_P(Forms, NotWholeValues, ::testing::ValuesIn(Forms()),
                         face_test::FormParamName);

// Each of `values` in the form's `field` of an otherwise typical record: on the PDF copy and
// the printed one each of its words shows (a "|" breaks its lines), and neither run names it
// as cut.
void ExpectWholeOnBothCopies(CPanelwrightDoc& doc, FormId form, int field,
                             const std::vector<const char*>& values) {
    const FormDefinition& definition = GetFormDefinition(form);
    for (const char* value : values) {
        SCOPED_TRACE(value);
        RecordRow record = face_test::TypicalRecord(form, definition.face(), 0);
        record.resize(static_cast<size_t>(definition.info.fieldsPerRecord));
        record[static_cast<size_t>(field)] = value;
        print_test::StoreRecords(doc, form, {record});
        std::string text = value;
        std::replace(text.begin(), text.end(), '|', ' ');
        const std::vector<std::string> words = testing_support::SplitWords(text);

        PdfJob job = pdf_test::CopyBJob(form, QStringLiteral("whole"), 1);
        PdfGenerator generator(job);
        ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
        EXPECT_TRUE(generator.NotWholeValues().Values().empty())
            << PdfNotWholeText(generator).toStdString();
        const std::vector<std::string> onPdf = Texts(print_test::ReadPdfWords(job.outputPath, 0));
        for (const std::string& word : words)
            EXPECT_TRUE(Shows(onPdf, word)) << word << " on the PDF copy";

        const std::optional<PrintChoices> run = CopyBRun(definition, 1);
        ASSERT_TRUE(run);
        const QString pdf = QDir(testing_support::NewTempFolder(QStringLiteral("whole")))
                                .filePath(QStringLiteral("printed.pdf"));
        CutValues cut;
        ASSERT_NO_FATAL_FAILURE(PrintThroughPdfPrinter(*run, pdf, &cut));
        EXPECT_TRUE(cut.Values().empty())
            << NotWholeValuesText(form, StoreRecords::OfForm(form), cut).toStdString();
        const std::vector<std::string> printed = Texts(print_test::ReadPdfWords(pdf, 0));
        for (const std::string& word : words)
            EXPECT_TRUE(Shows(printed, word)) << word << " on the printed copy";
    }
}

// 1099-G's street row holds a street of two lines, up to the long one abroad above.
TEST_F(PaperCopies, A1099GStreetOfTwoLinesShowsWholeOnBothCopies) {
    ExpectWholeOnBothCopies(m_doc, FormId::F1099G,
                            layout::GetFormLayout(FormId::F1099G)->roles.recipientStreet,
                            {"10 HIGH ROAD|FLAT 3",
                             "1234 AVENUE DES CHAMPS-ELYSEES|BATIMENT C APPARTEMENT 56", kStreet});
}

// 1099-A's printed rows hold what its PDF rows do: a street of two lines, up to the long one
// abroad above, and an account number of the electronic file's twenty characters or of two
// lines. A corrected record's mark stands in its square.
TEST_F(PaperCopies, A1099AStreetAndAccountNumberShowWholeOnBothCopies) {
    const layout::RecordRoles& roles = layout::GetFormLayout(FormId::F1099A)->roles;
    ExpectWholeOnBothCopies(m_doc, FormId::F1099A, roles.recipientStreet,
                            {"10 HIGH ROAD|FLAT 3",
                             "1234 AVENUE DES CHAMPS-ELYSEES|BATIMENT C APPARTEMENT 56", kStreet});
    ExpectWholeOnBothCopies(m_doc, FormId::F1099A, roles.accountNumber,
                            {"ACCT-1234567890-XYZ9", "WWWWWWWWWWWWWWWWWWWW",
                             "LOAN 0012345678901234 PARCEL 17 RIVERSIDE SUBDIVISION LOT 42 "
                             "WITH THE GARAGE AND BARN"});
}

} // namespace
