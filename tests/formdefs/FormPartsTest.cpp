// The names, captions and labels each form's parts show. The definitions state them only where
// a form departs from the rule of its FormInfo (formdefs/FormParts.h); these tables hold what
// every form showed when each part still spelled them all out, so a default or a rule that
// changes a single text fails here. A form they do not name shows what the rules make of its
// names and words.
#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <map>
#include <string>

namespace {

// Texts of the rows made from a form's names, kept for the whole run.
const char* Kept(std::string text) {
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(text)).c_str();
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Runs `check` on each form's part against its row, and finds every row a form with the part.
// A form the table does not name shows the texts the rules make from its names and words
// (`rule`): a form that departs from them adds its row.
template <typename Row, typename Part, size_t N>
void CheckEveryForm(const Row (&table)[N], const Part* (*partOf)(const FormDefinition&),
                    void (*check)(const Row&, const Part&),
                    Row (*rule)(const FormDefinition&, const Part&)) {
    std::map<std::string, const Row*> rows;
    for (const Row& row : table)
        rows[row.form] = &row;
    for (const FormDefinition* def : AllFormDefinitions()) {
        const Part* part = partOf(*def);
        const auto row = rows.find(def->info.longName);
        if (!part) {
            EXPECT_EQ(row, rows.end()) << def->info.longName << " has no such part";
            continue;
        }
        SCOPED_TRACE(def->info.longName);
        if (row == rows.end()) {
            check(rule(*def, *part), *part);
            continue;
        }
        check(*row->second, *part);
        rows.erase(row);
    }
    EXPECT_TRUE(rows.empty()) << rows.begin()->first << " is no form";
}

std::string PayerCount(const FormInfo& info) {
    return std::string("Number of ") + info.payerWord + "s";
}
std::string RecipientCount(const FormInfo& info) {
    return std::string("Number of ") + info.recipientWord + "s";
}

struct ViewRow {
    const char* form;
    const char* formName;
    const char* formCode;
    int viewNumber;
    const char* payerWord;
    const char* partyWord;
    const char* payerCountText;
    const char* recipientCountText;
};
// clang-format off
constexpr ViewRow kViews[] = {
    {"1099-A", "1099-A", "A", 18, "Lender", "Borrower", "Number of Lenders", "Number of Borrowers"},
    {"1099-B", "1099-B", "B", 19, "Payer", "Recipient", "Number of Payers", "Number of Recipients"},
    {"1099-C", "1099-C", "C", 20, "Creditor", "Debtor", "Number of Creditors", "Number of Debtors"},
    {"1099-CAP", "1099-CAP", "CAP", 21, "Payer", "Recipient", "Number of Payers", "Number of Recipients"},
    {"1099-DIV", "1099-DIV", "DIV", 22, "Payer", "Recipient", "Number of Payers", "Number of Recipients"},
    {"1099-G", "1099-G", "G", 23, "Payer", "Recipient", "Number of Payers", "Number of Recipients"},
    {"1098-C", "1098-C", "1098-C", 14, "Payer", "Donor", "Number of Donees", "Number of Donors"},
    {"1099-INT", "1099-INT", "INT", 25, "Payer", "Recipient", "Number of Payers", "Number of Recipients"},
    {"1099-LTC", "1099-LTC", "LTC", 27, "Payer", "Policyholder", "Number of Payers", "Number of Recipients"},
    {"1099-MISC", "1099-MISC", "MISC", 28, "Payer", "Recipient", "Number of Payers", "Number of Recipients"},
    {"1099-NEC", "1099-NEC", "NEC", 29, "Payer", "Recipient", "Number of Payers", "Number of Recipients"},
    {"1099-PATR", "1099-PATR", "PATR", 30, "Payer", "Recipient", "Number of Payers", "Number of Recipients"},
    {"1099-Q", "1099-Q", "Q", 37, "Payer", "Recipient", "Number of Payers", "Number of Recipients"},
    {"1099-R", "1099-R", "R", 31, "Payer", "Recipient", "Number of Payers", "Number of Recipients"},
    {"1099-S", "1099-S", "S", 32, "Payer", "Recipient", "Number of Filers", "Number of Transferors"},
    {"1098-F", "1098-F", "1098-F", 16, "Filer", "Recipient", "Number of Filers", "Number of Payers"},
    {"1098", "1098", "1098", 13, "Lender", "Borrower", "Number of Lenders", "Number of Borrowers"},
    {"1098-E", "1098-E", "1098-E", 15, "Lender", "Recipient", "Number of Lenders", "Number of Borrowers"},
    {"1098-T", "1098-T", "1098-T", 17, "Payer", "Student", "Number of Filers", "Number of Students"},
    {"1099-SA", "1099-SA", "SA", 33, "Payer", "Recipient", "Number of Payers", "Number of Recipients"},
    {"3921", "3921", "3921", 35, "Payer", "Recipient", "Number of Transferors", "Number of Recipients"},
    {"3922", "3922", "3922", 36, "Payer", "Recipient", "Number of Corporations", "Number of Recipients"},
    {"W-2G", "W-2G", "W-2G", 34, "Payer", "Winner", "Number of Payers", "Number of Winners"},
    {"1099-K", "1099-K", "K", 26, "Filer", "Payee", "Number of Filers", "Number of Payees"},
    {"1097-BTC", "1097-BTC", "1097-BTC", 12, "Payer", "Recipient", "Number of Issuers", "Number of Recipients"},
    {"1099-H", "1099-H", "H", 24, "Payer", "Recipient", "Number of Issuers", "Number of Recipients"},
};
// clang-format on

struct WizardRow {
    const char* form;
    const char* formName;
    const char* caption;
    const char* payerCountLabel;
    const char* recipientCountLabel;
    const char* payerColumn;
    const char* recipientColumn;
};
// clang-format off
constexpr WizardRow kWizards[] = {
    {"1099-A", "1099-A", "1099-A FIRE Wizard", "Number of Lenders", "Number of Borrowers", "Lender's Name", "Borrower's Name"},
    {"1099-B", "1099-B", "1099-B FIRE Wizard", "Number of Payers", "Number of Recipients", "Payer's Name", "Recipient's Name"},
    {"1099-C", "1099-C", "1099-C FIRE Wizard", "Number of Creditors", "Number of Debtors", "Creditor's Name", "Debtor's Name"},
    {"1099-DIV", "1099-DIV", "1099-DIV FIRE Wizard", "Number of Payers", "Number of Recipients", "Payer's Name", "Recipient's Name"},
    {"1099-G", "1099-G", "1099-G FIRE Wizard", "Number of Payers", "Number of Recipients", "Payer's Name", "Recipient's Name"},
    {"1098-C", "1098-C", "1098-C FIRE Wizard", "Number of Donees", "Number of Donors", "Donee's Name", "Donor's Name"},
    {"1099-INT", "1099-INT", "1099-INT FIRE Wizard", "Number of Payers", "Number of Recipients", "Payer's Name", "Recipient's Name"},
    {"1099-LTC", "1099-LTC", "1099-LTC FIRE Wizard", "Number of Issuers", "Number of Recipients", "Filer's Name", "Transferor's Name"},
    {"1099-MISC", "1099-MISC", "1099-MISC FIRE Wizard", "Number of Payers", "Number of Recipients", "Payer's Name", "Recipient's Name"},
    {"1099-NEC", "1099-NEC", "1099-NEC FIRE Wizard", "Number of Payers", "Number of Recipients", "Payer's Name", "Recipient's Name"},
    {"1099-PATR", "1099-PATR", "1099-PATR FIRE Wizard", "Number of Payers", "Number of Recipients", "Payer's Name", "Recipient's Name"},
    {"1099-R", "1099-R", "1099-R FIRE Wizard", "Number of Payers", "Number of Recipients", "Payer's Name", "Recipient's Name"},
    {"1099-S", "1099-S", "1099-S FIRE Wizard", "Number of Filers", "Number of Transferors", "Filer's Name", "Transferor's Name"},
    {"1098-F", "1098-F", "1098-F FIRE Wizard", "Number of Lenders", "Number of Borrowers", "Filer's Name", "Payer's Name"},
    {"1098", "1098", "1098 FIRE Wizard", "Number of Lenders", "Number of Borrowers", "Issuer's Name", "Recipient's Name"},
    {"1098-E", "1098-E", "1098-E FIRE Wizard", "Number of Lenders", "Number of Borrowers", "Lender's Name", "Borrower's Name"},
    {"1098-T", "1098-T", "1098-T FIRE Wizard", "Number of Filers", "Number of Students", "Filer's Name", "Student's Name"},
    {"1099-SA", "1099-SA", "1099-SA FIRE Wizard", "Number of Payers", "Number of Recipients", "Issuer's Name", "Recipient's Name"},
    {"3921", "3921", "3921 FIRE Wizard", "Number of Transferors", "Number of Employees", "Payer's Name", "Recipient's Name"},
    {"3922", "3922", "3922 FIRE Wizard", "Number of Transferors", "Number of Employees", "Payer's Name", "Recipient's Name"},
    {"W-2G", "1099-W2G", "W-2G FIRE Wizard", "Number of Payers", "Number of Winners", "Trustee's Name", "Participant's Name"},
    {"1099-K", "1099-K", "1099-K FIRE Wizard", "Number of Issuers", "Number of Payees", "Filer's Name", "Payee's Name"},
    {"1097-BTC", "1097-BTC", "1097-BTC FIRE Wizard", "Number of Issuers", "Number of Recipients", "Issuer's Name", "Recipient's Name"},
    {"1099-H", "1099-H", "1099-H FIRE Wizard", "Number of Issuers", "Number of Recipients", "Issuer's Name", "Recipient's Name"},
};
// clang-format on

struct ImportRow {
    const char* form;
    const char* caption;
};
constexpr ImportRow kImports[] = {
    {"1099-A", "Import 1099-A"},
    {"1099-B", "Import 1099-B"},
    {"1099-C", "Import 1099-C"},
    {"1099-CAP", "Import 1099-CAP"},
    {"1099-DIV", "Import 1099-DIV"},
    {"1099-G", "Import 1099-G"},
    {"1098-C", "Import 1098-C"},
    {"1099-INT", "Import 1099-INT"},
    {"1099-LTC", "Import 1099-LTC"},
    {"1099-MISC", "Import 1099-MISC"},
    {"1099-NEC", "Import 1099-NEC"},
    {"1099-PATR", "Import 1099-PATR"},
    {"1099-R", "Import 1099-R"},
    {"1099-S", "Import 1099-S"},
    {"1098-F", "Import 1098-F"},
    {"1098", "Import 1098"},
    {"1098-E", "Import 1098-E"},
    {"1098-T", "Import 1098-T"},
    {"1099-SA", "Import 1099-SA"},
    {"3921", "Import 3921"},
    {"3922", "Import 3922"},
    {"W-2G", "Import W-2G"},
    {"1099-K", "1099-K Import"},
    {"1097-BTC", "Import 1097-BTC"},
    {"1099-H", "Import 1099-H"},
};

struct PrintRow {
    const char* form;
    const char* printForm;
    const char* formName;
    const char* caption;
    const char* offsetsFile;
    int recordColumn;
    int initialYear;
};
// clang-format off
constexpr PrintRow kPrints[] = {
    {"1099-A", "A", "1099-A", "1099-A Print Options", "1099-a offset.txt", 10, 0},
    {"1099-B", "B", "1099-B", "1099-B Print Options", "1099-b offset.txt", 10, 1},
    {"1099-C", "C", "1099-C", "1099-C Print Options", "1099-c offset.txt", 10, 1},
    {"1099-CAP", "CAP", "1099-CAP", "Print Options", "1099-cap offset.txt", 10, 1},
    {"1099-DIV", "DIV", "1099-DIV", "Print Options", "1099-div offset.txt", 10, 0},
    {"1099-G", "G", "1099-G", "Print Options", "1099-g offset.txt", 10, 0},
    {"1098-C", "1098-C", "1098-C", "1098-C Print Options", "1098-c offset.txt", 10, 1},
    {"1099-INT", "INT", "1099-INT", "Print Options", "1099-int offset.txt", 10, 0},
    {"1099-LTC", "LTC", "1099-LTC", "Print Options", "1099-ltc offset.txt", 10, 1},
    {"1099-MISC", "MISC", "1099-MISC", "Print Options", "1099-misc offset.txt", 10, 1},
    {"1099-NEC", "NEC", "1099-NEC", "Print Options", "1099-nec offset.txt", 10, 1},
    {"1099-PATR", "PATR", "1099-PATR", "Print Options", "1099-patr offset.txt", 10, 0},
    {"1099-R", "R", "1099-R", "Print Options", "1099-r offset.txt", 9, 0},
    {"1099-S", "S", "1099-S", "Print Options", "1099-s offset.txt", 10, 1},
    {"1098-F", "1098-F", "1098-F", "1098-F Print Options", "1098-f offset.txt", 10, 0},
    {"1098", "1098", "1098", "1098 Print Options", "1098 offset.txt", 10, 0},
    {"1098-E", "1098-E", "1098-E", "1098-E Print Options", "1098-e offset.txt", 10, 0},
    {"1098-T", "1098-T", "1098-T", "1098-T Print Options", "1098-t offset.txt", 10, 0},
    {"1099-SA", "SA", "1099-SA", "Print Options", "1099-sa offset.txt", 10, 1},
    {"3921", "3921", "3921", "Print Options", "3921 offset.txt", 9, 0},
    {"3922", "3922", "3922", "Print Options", "3922 offset.txt", 9, 0},
    {"W-2G", "W-2G", "W-2G", "Print Options", "1099-w2g offset.txt", 8, 1},
    {"1099-K", "K", "1099-K", "Print Options", "1099-k offset.txt", 10, 0},
    {"1097-BTC", "1097-BTC", "1097-BTC", "1097-BTC Print Options", "1097-btc offset.txt", 10, 1},
    {"1099-H", "H", "1099-H", "Print Options", "1099-h offset.txt", 10, 0},
};
// clang-format on

struct FireRow {
    const char* form;
    const char* formName;
};
constexpr FireRow kFires[] = {
    {"1099-A", "1099-A"},
    {"1099-B", "1099-B"},
    {"1099-C", "1099-C"},
    {"1099-DIV", "1099-DIV"},
    {"1099-G", "1099-G"},
    {"1098-C", "1098-C"},
    {"1099-INT", "1099-INT"},
    {"1099-LTC", "1099-LTC"},
    {"1099-MISC", "1099-MISC"},
    {"1099-NEC", "1099-NEC"},
    {"1099-PATR", "1099-PATR"},
    {"1099-R", "1099-R"},
    {"1099-S", "1099-S"},
    {"1098-F", "1098-F"},
    {"1098", "1098"},
    {"1098-E", "1098-E"},
    {"1098-T", "1098-T"},
    {"1099-SA", "1099-SA"},
    {"3921", "3921"},
    {"3922", "3922"},
    {"W-2G", "W-2G"},
    {"1099-K", "1099-K"},
    {"1097-BTC", "1097-BTC"},
    {"1099-H", "1099-H"},
};

} // namespace

TEST(FormParts, RecordViewsShowTheirFormsNamesAndCounts) {
    CheckEveryForm<ViewRow, RecordViewTraits>(
        kViews, [](const FormDefinition& def) { return def.view; },
        [](const ViewRow& row, const RecordViewTraits& view) {
            EXPECT_STREQ(view.formName, row.formName);
            EXPECT_STREQ(view.formCode, row.formCode);
            EXPECT_EQ(view.viewNumber, row.viewNumber);
            EXPECT_STREQ(view.payerWord, row.payerWord);
            EXPECT_STREQ(view.partyWord, row.partyWord);
            EXPECT_STREQ(view.payerCountText, row.payerCountText);
            EXPECT_STREQ(view.recipientCountText, row.recipientCountText);
        },
        [](const FormDefinition& def, const RecordViewTraits&) {
            const FormInfo& i = def.info;
            return ViewRow{i.longName,           i.longName,
                           i.shortCode,          i.viewNumber,
                           i.payerWord,          i.recipientWord,
                           Kept(PayerCount(i)),  Kept(RecipientCount(i))};
        });
}

TEST(FormParts, FireWizardsShowTheirCaptionsCountsAndColumns) {
    CheckEveryForm<WizardRow, FireWizardForm>(
        kWizards, [](const FormDefinition& def) { return def.fireWizard; },
        [](const WizardRow& row, const FireWizardForm& wizard) {
            EXPECT_STREQ(wizard.formName, row.formName);
            EXPECT_STREQ(wizard.caption, row.caption);
            EXPECT_STREQ(wizard.payerCountLabel, row.payerCountLabel);
            EXPECT_STREQ(wizard.recipientCountLabel, row.recipientCountLabel);
            EXPECT_STREQ(wizard.payerColumn, row.payerColumn);
            EXPECT_STREQ(wizard.recipientColumn, row.recipientColumn);
        },
        [](const FormDefinition& def, const FireWizardForm&) {
            const FormInfo& i = def.info;
            return WizardRow{i.longName,
                             i.longName,
                             Kept(std::string(i.longName) + " FIRE Wizard"),
                             Kept(PayerCount(i)),
                             Kept(RecipientCount(i)),
                             Kept(std::string(i.payerWord) + "'s Name"),
                             Kept(std::string(i.recipientWord) + "'s Name")};
        });
}

TEST(FormParts, ImportDialogsShowTheirCaptions) {
    CheckEveryForm<ImportRow, ImportDialogInfo>(
        kImports, [](const FormDefinition& def) { return def.import; },
        [](const ImportRow& row, const ImportDialogInfo& import) {
            EXPECT_STREQ(import.caption, row.caption);
        },
        [](const FormDefinition& def, const ImportDialogInfo&) {
            return ImportRow{def.info.longName, Kept(std::string("Import ") + def.info.longName)};
        });
}

TEST(FormParts, PrintOptionsNameTheirRunsCopiesAndOffsetsFiles) {
    CheckEveryForm<PrintRow, PrintOptionsFormDef>(
        kPrints, [](const FormDefinition& def) { return def.printOptions; },
        [](const PrintRow& row, const PrintOptionsFormDef& options) {
            EXPECT_STREQ(options.printForm, row.printForm);
            EXPECT_STREQ(options.formName, row.formName);
            EXPECT_STREQ(options.caption, row.caption);
            EXPECT_STREQ(options.offsetsFile, row.offsetsFile);
            EXPECT_EQ(options.recordColumn, row.recordColumn);
            EXPECT_EQ(options.initialYear, row.initialYear);
        },
        // This year's entry: the second of a list that starts with next year.
        [](const FormDefinition& def, const PrintOptionsFormDef& options) {
            const FormInfo& i = def.info;
            return PrintRow{i.longName,
                            i.shortCode,
                            i.longName,
                            "Print Options",
                            Kept(Lower(i.longName) + " offset.txt"),
                            10,
                            options.years == YearList::PrintYears ? 1 : 0};
        });
}

TEST(FormParts, FireFilesNameTheirForms) {
    CheckEveryForm<FireRow, FireFormDescriptor>(
        kFires, [](const FormDefinition& def) { return def.fire; },
        [](const FireRow& row, const FireFormDescriptor& fire) {
            EXPECT_STREQ(fire.formName, row.formName);
            if (fire.stateFile) {
                EXPECT_STREQ(fire.stateFile->formName, row.formName);
            }
        },
        [](const FormDefinition& def, const FireFormDescriptor&) {
            return FireRow{def.info.longName, def.info.longName};
        });
}

namespace {
constexpr FormInfo kLaterForm{.id = FormId::F1099NEC,
                              .longName = "5498-ESA",
                              .shortCode = "ESA",
                              .fireTypeOfReturn = "",
                              .code1096 = "",
                              .viewNumber = 40,
                              .commandId = 0,
                              .fieldsPerRecord = 0,
                              .payerWord = "Trustee",
                              .recipientWord = "Holder"};
} // namespace

// A form added later whose parts state nothing shows texts made from its own names and words;
// a text a part states stays as stated.
TEST(FormParts, UnstatedTextsComeFromTheFormsNamesAndWords) {
    constexpr RecordViewTraits view = ViewOf<kLaterForm>({.payerCountText = "Number of Issuers",
                                                          .recordListId = 0,
                                                          .payerCountEditId = 0,
                                                          .recordCountEditId = 0,
                                                          .importResultsEditId = 0,
                                                          .titleStaticId = 0});
    EXPECT_STREQ(view.formName, "5498-ESA");
    EXPECT_STREQ(view.formCode, "ESA");
    EXPECT_EQ(view.viewNumber, 40);
    EXPECT_STREQ(view.payerWord, "Trustee");
    EXPECT_STREQ(view.partyWord, "Holder");
    EXPECT_STREQ(view.payerCountText, "Number of Issuers");
    EXPECT_STREQ(view.recipientCountText, "Number of Holders");

    constexpr FireWizardForm wizard = FireWizardOf<kLaterForm>(
        {.className = "", .formName = "5498", .dialogId = 0, .outputPathEditId = 0});
    EXPECT_STREQ(wizard.formName, "5498");
    EXPECT_STREQ(wizard.caption, "5498-ESA FIRE Wizard");
    EXPECT_STREQ(wizard.payerCountLabel, "Number of Trustees");
    EXPECT_STREQ(wizard.payerColumn, "Trustee's Name");
    EXPECT_STREQ(wizard.recipientColumn, "Holder's Name");

    EXPECT_STREQ(ImportOf<kLaterForm>({.dialogId = 0, .pathEditId = 0, .browseId = 0}).caption,
                 "Import 5498-ESA");
    const PrintOptionsFormDef options = PrintOptionsOf<kLaterForm>(
        {.dialogClass = "", .dialogId = 0, .offsets = {}, .years = YearList::PrintYears, .rows = {}});
    EXPECT_STREQ(options.offsetsFile, "5498-esa offset.txt");
    EXPECT_STREQ(options.printForm, "ESA");
    EXPECT_EQ(options.initialYear, 1);
    EXPECT_STREQ(FireOf<kLaterForm>({.amounts = {},
                                     .writesAccountNumber = true,
                                     .combinedFiling = false,
                                     .stateTotalsReset = FireStateTotalsReset::PerPayer,
                                     .formFields = {}})
                     .formName,
                 "5498-ESA");
}
