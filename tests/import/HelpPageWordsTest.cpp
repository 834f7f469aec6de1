// What a form's help page says of a column, in the words the filer reads there.
#include "HelpPageRows.h"

#include "formdefs/FormDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace import_test;

// A text the file cuts says where one with no word end inside its room is cut; the corrected
// column says that a number other than 0 or 1 is named; a column that takes a date or an amount
// into a box filed as an amount says that it reads text as an amount.
TEST(HelpPagesTest, ARowSaysTheCutTheCorrectionsNumbersAndTextReadAsAnAmount) {
    struct Case {
        FormId form;
        const char* caption;
        const char* says;
    };
    const Case cases[] = {
        {FormId::F1099MISC, "Payer's street address",
         "; the electronic file keeps its first 40 characters, a longer text cut at a word with "
         "a warning (after its 40 characters where no word ends within them)"},
        {FormId::F1099MISC, "Corrected",
         "; the electronic file's correction codes \"G\" and \"C\" (or 2) are kept as typed, and "
         "any other number than 0 or 1 is named in the import results as it checks the box"},
        {FormId::F1098E, "Box 1 student loan interest",
         "a date cell as that date; a number cell as an amount; text as an amount too, such as "
         "\"1234.50\", \"1,234.50\" or \"$1,234.50\";"},
        {FormId::F1098F, "Box 1 total amount",
         "a date cell as that date; a number cell as an amount; text as an amount too, such as "
         "\"1234.50\", \"1,234.50\" or \"$1,234.50\";"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GetFormDefinition(c.form).info.longName) + " " + c.caption);
        const std::vector<PageRow> rows = FormPageRows(c.form);
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const PageRow& r) { return r.caption == c.caption; });
        ASSERT_NE(row, rows.end());
        EXPECT_NE(row->takes.find(c.says), std::string::npos) << row->takes;
    }
}
