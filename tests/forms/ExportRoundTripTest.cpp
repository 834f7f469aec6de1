// Every spreadsheet export imports again: records with every field the form's import reads
// filled (a foreign address, an empty state, long texts, amounts with cents), exported through
// the view and read back by the form's own import, come back field for field.
#include "FormsTestSupport.h"

#include <QFileInfo>

#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "forms/FormTraits.h"
#include "forms/RecordView.h"
#include "import/FunctionsImport.h"
#include "import/WorkbookImport.h"
#include "import/XlBook.h"
#include "import/XlColumns.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using forms_test::DocumentFixture;

namespace {

// Longer than any cell of a real sheet needs, with the marks a name may hold.
std::string LongText(int field, int variant) {
    std::string text = "F" + std::to_string(field) + "-" + std::to_string(variant) + " O'Neil & Sons, Inc. #4 ";
    while (text.size() < 300)
        text += "LONG TEXT OF THE RECORD ";
    text.pop_back(); // a name keeps no blank at its end
    return text;
}

// Record `variant` 0: every mark set, a foreign recipient and a payer without a state;
// variant 1: every mark clear, a payer in New York and a recipient without a state.
RecordRow FilledRecord(FormId form, int variant) {
    const XlFormLayout& sheet = *GetXlFormLayout(form);
    const layout::RecordRoles& roles = GetRoles(*GetRecordViewTraits(form));
    RecordRow row(static_cast<size_t>(sheet.fieldCount));
    for (const XlFixedField& fixed : sheet.fixed)
        row[static_cast<size_t>(fixed.field)] = fixed.text;
    for (const XlColumnSpec& def : sheet.columns) {
        if (def.field < 0)
            continue;
        std::string& cell = row[static_cast<size_t>(def.field)];
        const std::string cents = std::to_string(1000 * (variant + 1) + def.field) + ".07";
        switch (def.reader) {
        case XlReader::CheckBox:
            cell = variant == 0 ? "1" : "0";
            break;
        case XlReader::State:
            if (def.field == roles.recipientState)
                cell = variant == 0 ? std::to_string(GetStateIndex("FOREIGN")) : "-1";
            else
                cell = variant == 0 ? "-1" : std::to_string(GetStateIndex("NY"));
            break;
        case XlReader::Zip:
            cell = def.field == roles.recipientZip && variant == 0 ? "K1A 0B1" : "10001-2345";
            break;
        case XlReader::Tin:
            cell = def.field == roles.payerTin ? "12-3456789"
                   : variant == 0            ? "123-45-6789"
                                             : "987654321";
            break;
        case XlReader::Amount:
            cell = cents;
            break;
        case XlReader::Decimal4:
            cell = std::to_string(10 + def.field) + ".1234";
            break;
        case XlReader::Date:
            cell = variant == 0 ? "20240115" : "20231231";
            break;
        case XlReader::DateOrAmount:
            cell = variant == 0 ? "1/15/2024" : cents;
            break;
        case XlReader::Integer:
        case XlReader::Whole:
        case XlReader::Percent:
            cell = std::to_string(40 + def.field);
            break;
        case XlReader::Shares:
            cell = std::to_string(40 + def.field) + ".5";
            break;
        case XlReader::MultiLine:
        case XlReader::DescriptionLines:
            cell = "12 HARBOUR ROAD\r\nLOT 7 " + LongText(def.field, variant);
            break;
        case XlReader::MerchantCode:
            cell = "5411";
            break;
        case XlReader::NameLines:
        case XlReader::AddressLines:
        case XlReader::OwnText:
        case XlReader::Text:
        case XlReader::Code:
            cell = def.field == roles.payerPhone ? "2125550100" : LongText(def.field, variant);
            break;
        }
        if (def.tinTypeField >= 0)
            row[static_cast<size_t>(def.tinTypeField)] = TinTypeCodeByDashes(cell);
    }
    return row;
}

class ExportRoundTrip : public ::testing::TestWithParam<FormId> {};

TEST_P(ExportRoundTrip, ExportedRecordsImportAsTheSameRecords) {
    const FormId form = GetParam();
    const RecordViewTraits& traits = *GetRecordViewTraits(form);
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(traits.viewNumber));
    const RecordTable records = {FilledRecord(form, 0), FilledRecord(form, 1)};
    view->AppendRecords(records);
    view->OnExport();
    const QString path = GetProgramFilePath(QString::fromLatin1(traits.exportFile));
    ASSERT_EQ(fixture.Ui().opened, QStringList{QFileInfo(path).absolutePath()});
    testing_support::SaveArtifact(QStringLiteral("xls"),
                                  QString::fromLatin1(traits.formName) +
                                      QStringLiteral("-roundtrip.xls"),
                                  path);

    // Every header names its column, and no state goes out as another.
    xl::BookPtr book(xl::xlCreateBookA());
    ASSERT_TRUE(book->load(path));
    xl::Sheet* written = book->getSheet(0);
    for (int c = 0; c < static_cast<int>(traits.exportColumns.size()); ++c) {
        const char* header = written->readStr(0, c);
        EXPECT_TRUE(header && *header) << "column " << c;
    }
    for (int c = 0; c < static_cast<int>(traits.exportColumns.size()); ++c) {
        const int field = traits.exportColumns[static_cast<size_t>(c)].field;
        if (field == GetRoles(traits).recipientState) {
            EXPECT_STREQ(written->readStr(1, c), "FOREIGN");
            EXPECT_EQ(written->readStr(2, c), nullptr) << "an unset state goes out empty";
        } else if (field == GetRoles(traits).payerState) {
            EXPECT_EQ(written->readStr(1, c), nullptr) << "an unset state goes out empty";
            EXPECT_STREQ(written->readStr(2, c), "NY");
        }
    }

    const WorkbookImportResult again = ImportWorkbookRows(form, path, 0);
    ASSERT_TRUE(again.Imported()) << ImportFailureMessage(again, path, 0).toStdString();
    EXPECT_EQ(again.ImportLines(), "");
    ASSERT_EQ(again.rows.size(), records.size());
    for (size_t r = 0; r < records.size(); ++r)
        for (size_t f = 0; f < records[r].size(); ++f) {
            // A clear void or corrected mark goes out as an empty cell and comes back as the
            // import's clear mark.
            const int field = static_cast<int>(f);
            const bool blanked = !traits.exportKeepsMarks &&
                                 (field == GetRoles(traits).voidMark ||
                                  field == GetRoles(traits).corrected);
            if (blanked && records[r][f] == "0") {
                EXPECT_EQ(again.rows[r][f], "") << "record " << r << " field " << f;
                continue;
            }
            EXPECT_EQ(again.rows[r][f], records[r][f]) << "record " << r << " field " << f;
        }
}

std::vector<FormId> FormsWithExport() {
    std::vector<FormId> forms;
    for (const FormId form : GetImportableForms())
        if (const RecordViewTraits* traits = GetRecordViewTraits(form))
            if (!traits->exportColumns.empty())
                forms.push_back(form);
    return forms;
}

INSTANTIATE_TEST_SUITE_P(EveryExport, ExportRoundTrip, ::testing::ValuesIn(FormsWithExport()),
                         [](const ::testing::TestParamInfo<FormId>& info) {
                             std::string name = GetFormDefinition(info.param).info.longName;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
