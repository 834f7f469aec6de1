// The help pages and sample workbooks the build puts beside the program: every page the program
// links to is there, each form's page says what its import layout reads, column by column, and
// each sample workbook imports back into its form with every example value in its box.
#include "HelpPageRows.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "import/FunctionsImport.h"
#include "import/HelpPages.h"
#include "import/WorkbookImport.h"
#include "import/XlColumns.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <set>

using namespace import_test;

namespace {

const char* Name(FormId form) {
    return GetFormDefinition(form).info.longName;
}

// What a page must say a column takes, by the column's reader or its import step.
std::string KindPhrase(FormId form, const XlColumnSpec& def) {
    const RecordViewTraits& view = *GetFormDefinition(form).view;
    if (view.formCheck.kind == FormCheck::ReservedBox && view.formCheck.field == def.field)
        return std::string("nothing: leave it empty. ") + view.formCheck.text;
    switch (def.step) {
    case XlFieldStep::WagerEntry: return "type of wager by its number: 1 ";
    case XlFieldStep::DateWonParts: return "fills the month, day and year";
    case XlFieldStep::ImportAsDateOrAmount:
        return "a date cell as that date; a number cell as an amount";
    case XlFieldStep::Box3Decimals:
    case XlFieldStep::Box4Decimals: return "four decimals";
    case XlFieldStep::IntegerText:
        if (def.reader != XlReader::CheckBox)
            return "a whole number";
        break;
    case XlFieldStep::BarsToCr: return "starts a new line";
    default: break;
    }
    switch (def.reader) {
    case XlReader::CheckBox: return "a check mark: \"X\"";
    case XlReader::NameLines: return "a name; \"|\"";
    case XlReader::AddressLines: return "a street address";
    case XlReader::OwnText: return "the city";
    case XlReader::State: return "two-letter code";
    case XlReader::Zip: return "a ZIP code";
    case XlReader::Tin: return "a TIN";
    case XlReader::Text: return "text";
    case XlReader::Integer:
    case XlReader::Whole: return "a ";
    case XlReader::Decimal4: return "four decimals";
    case XlReader::Amount: return "an amount";
    case XlReader::DateOrAmount:
        return layout::HoldsDate(form, def.field)
                   ? "a date: a date cell"
                   : "a date cell as that date; a number cell as an amount";
    case XlReader::Date: return "a date: a date cell";
    case XlReader::MultiLine:
    case XlReader::DescriptionLines: return "starts a new line";
    case XlReader::Code: return "a code or identifier";
    case XlReader::MerchantCode: return "merchant category code";
    case XlReader::Shares: return "a number of shares";
    case XlReader::Percent: return "a whole percentage";
    }
    return "?";
}

} // namespace

// Every page the program links to is a file of the build: each form's "?" page and sample
// workbook, the welcome page's links, the FIRE wizards' and Print Options' help links.
TEST(HelpPagesTest, EveryLinkedPageAndSampleIsAFileOfTheBuild) {
    ASSERT_FALSE(helppages::HelpPageForms().empty());
    for (const FormDefinition* def : AllFormDefinitions()) {
        if (!def->view || !def->view->hasHelp)
            continue;
        const FormId form = def->info.id;
        EXPECT_NE(std::find(helppages::HelpPageForms().begin(), helppages::HelpPageForms().end(),
                            form),
                  helppages::HelpPageForms().end())
            << def->info.longName;
        EXPECT_NE(GetXlFormLayout(form), nullptr) << def->info.longName;
        EXPECT_TRUE(QFileInfo(BuiltFile(def->view->helpPath)).isFile()) << def->view->helpPath;
        EXPECT_TRUE(QFileInfo(BuiltFile(helppages::SampleWorkbookPath(form))).isFile())
            << helppages::SampleWorkbookPath(form);
    }
    for (const char* path :
         {"/support/import/index.htm", "/support/fire/how-to-import-data.htm",
          "/support/fire/paper-filing.htm", "/support/index.htm",
          "/support/fire/efile-on-our-behalf.htm", "/support/fire/software-tutorial.htm",
          "/support/fire/how-to-apply-tcc.htm", "/support/fire/how-to-align-print.htm"})
        EXPECT_TRUE(QFileInfo(BuiltFile(path)).isFile()) << path;
    // The samples page lists every form's workbook.
    const QByteArray index = testing_support::ReadAll(BuiltFile("/support/import/index.htm"));
    for (const FormId form : helppages::HelpPageForms()) {
        const std::string path = helppages::SampleWorkbookPath(form);
        EXPECT_TRUE(index.contains(QByteArray::fromStdString(
            "href=\"" + path.substr(path.find_last_of('/') + 1) + "\"")))
            << path;
    }
}

// Whatever folder PANELWRIGHT_HOME names for the program's own files (here an empty one), every
// help page a source file names, each form's "?" page and each sample workbook is found where
// the build put them.
TEST(HelpPagesTest, EveryHelpPageTheSourcesNameIsFoundWhateverTheProgramFolder) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray restore = qgetenv("PANELWRIGHT_HOME");
    qputenv("PANELWRIGHT_HOME", QFile::encodeName(empty.path()));
    std::set<QString> paths;
    static const QRegularExpression literal(
        QStringLiteral("\"(/(?:support|software)/[A-Za-z0-9_./-]+\\.(?:htm|xlsx))\""));
    QDirIterator sources(QStringLiteral(PW_SOURCE_DIR "/src"),
                         {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString text = QString::fromLatin1(testing_support::ReadAll(sources.next()));
        for (auto it = literal.globalMatch(text); it.hasNext();)
            paths.insert(it.next().captured(1));
    }
    EXPECT_GT(paths.size(), 30u);
    for (const FormDefinition* def : AllFormDefinitions())
        if (def->view && def->view->hasHelp)
            paths.insert(QString::fromLatin1(def->view->helpPath));
    for (const FormId form : helppages::HelpPageForms())
        paths.insert(QString::fromStdString(helppages::SampleWorkbookPath(form)));
    for (const QString& path : paths) {
        const QString file = SupportPageAddress(path);
        EXPECT_TRUE(QFileInfo(file).isFile()) << path.toStdString() << " at " << file.toStdString();
        EXPECT_FALSE(file.startsWith(empty.path())) << file.toStdString();
    }
    qputenv("PANELWRIGHT_HOME", restore);
}

// Each form's page, as the build wrote it, lists the import layout's columns in order: the
// letter, the box it fills and what its reader takes, with the codes the electronic file allows.
TEST(HelpPagesTest, EachFormsPageMatchesItsImportLayoutColumnByColumn) {
    for (const FormId form : helppages::HelpPageForms()) {
        SCOPED_TRACE(Name(form));
        const QString page = QString::fromLatin1(
            testing_support::ReadAll(BuiltFile(helppages::FormPagePath(form))));
        ASSERT_FALSE(page.isEmpty());
        const std::vector<PageRow> rows = ColumnRows(page);
        const XlFormLayout& layout = *GetXlFormLayout(form);
        ASSERT_EQ(rows.size(), layout.columns.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const XlColumnSpec& def = layout.columns[i];
            EXPECT_EQ(rows[i].letter, XlColumnName(def.column));
            EXPECT_EQ(rows[i].caption, def.caption);
            EXPECT_NE(rows[i].takes.find(KindPhrase(form, def)), std::string::npos)
                << rows[i].letter << ": " << rows[i].takes;
            if (const FireFormDescriptor* fire = GetFormDefinition(form).fire)
                for (const FireFieldSpec& filed : fire->formFields)
                    if (filed.field == def.field)
                        for (const std::string& code : filed.codes) {
                            EXPECT_NE(rows[i].takes.find(code), std::string::npos)
                                << rows[i].letter << " lacks code " << code;
                        }
        }
        EXPECT_TRUE(page.contains(QStringLiteral("FOREIGN")));
        EXPECT_TRUE(page.contains(QStringLiteral("with \"|\" between its lines")));
        EXPECT_TRUE(page.contains(QStringLiteral("<h2>Example row</h2>")));
    }
}

// A form's page is headed by the form's name and its view's title, and the window's title reads
// the same: "Interest income." ends no sentence there.
TEST(HelpPagesTest, EachFormsPageTitleReadsWithoutAStrayPeriod) {
    static const QRegularExpression heading(
        QStringLiteral("<title>(.*)</title>[\\s\\S]*<h1>(.*)</h1>"));
    for (const FormId form : helppages::HelpPageForms()) {
        SCOPED_TRACE(Name(form));
        const QString page = QString::fromLatin1(
            testing_support::ReadAll(BuiltFile(helppages::FormPagePath(form))));
        const QRegularExpressionMatch match = heading.match(page);
        ASSERT_TRUE(match.hasMatch());
        const QString title = match.captured(1);
        EXPECT_EQ(match.captured(2), title);
        EXPECT_TRUE(title.startsWith(QStringLiteral("Form %1 ").arg(QLatin1String(Name(form)))))
            << title.toStdString();
        EXPECT_TRUE(title.endsWith(QStringLiteral(": importing a workbook")))
            << title.toStdString();
        EXPECT_FALSE(title.contains(QStringLiteral(".:"))) << title.toStdString();
        if (form == FormId::F1099INT) {
            EXPECT_EQ(title, QStringLiteral("Form 1099-INT Interest income: importing a workbook"));
        }
    }
}

// What each page says of the sign of a column's amounts is the form's one rule of signs, by which
// the view's checks and the review of the electronic file refuse a negative amount: a box that
// reports a loss takes one, every other box the file carries as an amount does not.
TEST(HelpPagesTest, EachColumnSaysTheSignTheReviewTakes) {
    const std::string taken = "\"-12.00\" or \"(12.00)\" is negative, which this box takes";
    const std::string refused =
        "not negative: the electronic file takes a negative amount only in a box that reports a "
        "loss, and the import names one here";
    int negatives = 0, positives = 0;
    for (const FormId form : helppages::HelpPageForms()) {
        SCOPED_TRACE(Name(form));
        const FireFormDescriptor* fire = GetFormDefinition(form).fire;
        const std::vector<PageRow> rows = FormPageRows(form);
        const XlFormLayout& layout = *GetXlFormLayout(form);
        ASSERT_EQ(rows.size(), layout.columns.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const FireAmountSign sign =
                fire ? GetFireAmountSign(*fire, layout.columns[i].field) : FireAmountSign::NotFiled;
            const std::string& takes = rows[i].takes;
            if (takes.starts_with("nothing: leave it empty.")) // a reserved box takes no amount
                continue;
            EXPECT_EQ(takes.find(taken) != std::string::npos, sign == FireAmountSign::MayBeNegative)
                << rows[i].letter << ": " << takes;
            EXPECT_EQ(takes.find(refused) != std::string::npos, sign == FireAmountSign::NotNegative)
                << rows[i].letter << ": " << takes;
            if (sign == FireAmountSign::NotNegative) {
                EXPECT_EQ(takes.find("is negative"), std::string::npos) << rows[i].letter;
            }
            negatives += sign == FireAmountSign::MayBeNegative;
            positives += sign == FireAmountSign::NotNegative;
        }
    }
    EXPECT_GT(negatives, 0);
    EXPECT_GT(positives, 100);
}

// A box that holds a date is described as a date, a number of shares the electronic file
// rounds is said to be rounded, TIN matching is the Help menu's command, and the import results
// are described as they are.
TEST(HelpPagesTest, ThePagesSayWhatTheProgramDoes) {
    int dates = 0, shares = 0;
    for (const FormId form : helppages::HelpPageForms()) {
        SCOPED_TRACE(Name(form));
        const FireFormDescriptor* fire = GetFormDefinition(form).fire;
        const std::vector<PageRow> rows = FormPageRows(form);
        const XlFormLayout& layout = *GetXlFormLayout(form);
        ASSERT_EQ(rows.size(), layout.columns.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const XlColumnSpec& def = layout.columns[i];
            const std::string& takes = rows[i].takes;
            if (layout::HoldsDate(form, def.field)) {
                dates += form == FormId::F1099A;
                EXPECT_TRUE(takes.starts_with("a date: a date cell")) << takes;
                EXPECT_EQ(takes.find("as an amount"), std::string::npos) << takes;
            }
            for (const FireFieldSpec& filed :
                 fire ? fire->formFields : std::vector<FireFieldSpec>{})
                if (filed.field == def.field && filed.kind == FireFieldKind::Shares) {
                    ++shares;
                    EXPECT_NE(takes.find("the electronic file takes whole shares"),
                              std::string::npos)
                        << takes;
                    EXPECT_EQ(takes.find("its fraction kept"), std::string::npos) << takes;
                }
        }
    }
    EXPECT_EQ(dates, 1);  // 1099-A box 1
    EXPECT_EQ(shares, 2); // 3921 box 5, 3922 box 6
    const QByteArray index = testing_support::ReadAll(BuiltFile("/support/index.htm"));
    EXPECT_TRUE(index.contains("Help &gt; TIN Matching"));
    EXPECT_FALSE(index.contains("TIN matching button"));
    const QByteArray howTo =
        testing_support::ReadAll(BuiltFile("/support/fire/how-to-import-data.htm"));
    ASSERT_FALSE(howTo.isEmpty());
    EXPECT_FALSE(howTo.contains("given back its leading zero"));
    EXPECT_FALSE(howTo.contains("the foreign\naddresses"));
    EXPECT_TRUE(howTo.contains("WHITEHORSE YT, CANADA"));
}

// Each year box's column says the years its one rule takes, which the record window, the
// import, the view's Check and the review follow.
TEST(HelpPagesTest, EachYearBoxSaysTheYearsItTakes) {
    struct YearColumn {
        FormId form;
        const char* letter;
        const char* years;
    };
    const YearColumn columns[] = {
        {FormId::F1098C, "R", "from 1800 to the year after the payment year"},
        {FormId::F1099G, "S",
         "from 10 years before the payment year to the year before the payment year"},
        {FormId::F1099R, "AF", "from 2006 to the payment year"},
    };
    std::size_t said = 0;
    for (const FormId form : helppages::HelpPageForms()) {
        const FireFormDescriptor* fire = GetFormDefinition(form).fire;
        const std::vector<PageRow> rows = FormPageRows(form);
        const XlFormLayout& layout = *GetXlFormLayout(form);
        ASSERT_EQ(rows.size(), layout.columns.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const FireFieldSpec& filed :
                 fire ? fire->formFields : std::vector<FireFieldSpec>{}) {
                if (filed.field != layout.columns[i].field || filed.kind != FireFieldKind::Year)
                    continue;
                SCOPED_TRACE(std::string(Name(form)) + " " + rows[i].letter);
                const auto column =
                    std::find_if(std::begin(columns), std::end(columns), [&](const YearColumn& c) {
                        return c.form == form && rows[i].letter == c.letter;
                    });
                ASSERT_NE(column, std::end(columns)) << "a year box of no years in this table";
                ++said;
                EXPECT_NE(rows[i].takes.find(std::string("; four digits of a year ") +
                                             column->years +
                                             ": the record window refuses any other at OK; the "
                                             "import keeps it as typed and names it, as the "
                                             "view's Check and the review do"),
                          std::string::npos)
                    << rows[i].takes;
            }
    }
    EXPECT_EQ(said, std::size(columns));
}

// The values a page names are read by the import as the page says.
TEST(HelpPagesTest, TheSpellingsThePagesNameAreReadAsTheySay) {
    for (const std::string& mark : helppages::CheckedSpellings()) {
        EXPECT_EQ(ReadCheckMark(mark), MarkReading::Checked) << mark;
        EXPECT_EQ(ReadCheckMark(QString::fromStdString(mark).toLower().toStdString()),
                  MarkReading::Checked)
            << mark;
    }
    for (const std::string& mark : helppages::UncheckedSpellings())
        EXPECT_EQ(ReadCheckMark(mark), MarkReading::Unchecked) << mark;
    for (const std::string& date : helppages::DateSpellings())
        EXPECT_EQ(ReadFilerDate(date), QDate(2025, 1, 5)) << date;
    for (const char* state : {"MA", "ON", "QC", "FOREIGN"})
        EXPECT_GE(GetStateIndex(state), 0) << state;
    EXPECT_EQ(StateNameToCode("MASSACHUSETTS"), "MA");
    EXPECT_EQ(TinTypeCodeByDashes("84-1234567"), "0");
    EXPECT_EQ(TinTypeCodeByDashes("412-34-5678"), "1");
    EXPECT_EQ(layout::TinTypeNames()[0], std::string("EIN"));
}

// Each sample workbook the build wrote imports into its form through the workbook import: three
// records, every example value in its field, nothing named in the import results. The samples
// show a two-line name, an address abroad, a ZIP code with a leading zero and a date cell.
TEST(HelpPagesTest, EachSampleWorkbookImportsBackIntoItsForm) {
    for (const FormId form : helppages::HelpPageForms()) {
        SCOPED_TRACE(Name(form));
        const QString path = BuiltFile(helppages::SampleWorkbookPath(form));
        const WorkbookImportResult result = ImportWorkbookRows(form, path, 0);
        ASSERT_TRUE(result.Imported()) << ImportFailureMessage(result, path, 0).toStdString();
        EXPECT_EQ(result.ImportLines(), "");
        const helppages::SampleSheet sample = helppages::BuildSampleSheet(form);
        ASSERT_EQ(result.rows.size(), sample.rows.size());
        ASSERT_EQ(sample.rows.size(), 3u);
        std::map<int, int> columnOfField;
        for (std::size_t r = 0; r < sample.rows.size(); ++r)
            for (std::size_t i = 0; i < sample.rows[r].size(); ++i)
                for (const auto& [field, stored] : sample.rows[r][i].stored) {
                    columnOfField[field] = sample.columns[i];
                    EXPECT_EQ(result.rows[r][field], stored)
                        << "row " << r + 2 << ", column " << XlColumnName(sample.columns[i]);
                }
        const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
        EXPECT_EQ(result.rows[0][roles.recipientName], "JANE Q PUBLIC\r\nPUBLIC CONSULTING");
        EXPECT_EQ(result.rows[0][roles.recipientZip], "02110");
        EXPECT_EQ(result.rows[1][roles.recipientState], std::to_string(GetStateIndex("FOREIGN")));
        EXPECT_EQ(result.rows[1][roles.recipientCity], "LONDON, UNITED KINGDOM");
        EXPECT_TRUE(std::any_of(sample.rows[0].begin(), sample.rows[0].end(), [](const auto& c) {
            return c.kind == helppages::SampleCell::Kind::Date;
        }) || std::none_of(GetXlFormLayout(form)->columns.begin(),
                           GetXlFormLayout(form)->columns.end(),
                           [](const XlColumnSpec& def) { return def.reader == XlReader::Date; }));
    }
}
