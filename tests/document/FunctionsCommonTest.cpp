/*
 * Compares the shared helpers for paths, files, short texts and masked numbers with fixed results.
 * The tests that touch the disk build their own files beneath a folder from NewTempFolder, each
 * under its own name, so they don't read one another's leftovers. The last test runs in two
 * processes: the parent copies its own executable into such a folder and starts it, and an
 * environment variable sends the child down the other branch of the same test. The parent then
 * judges the child by its exit state and its output.
 */
#include "document/FunctionsCommon.h"

#include "../support/TestSupport.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using testing_support::NewTempFolder;
using testing_support::ProgramFolder;
using testing_support::WriteAll;

TEST(FunctionsCommon, ProgramFilesSitInTheProgramFolder) {
    EXPECT_EQ(GetProgramFilePath(QStringLiteral("fire basics.txt")),
              QDir(ProgramFolder()).filePath(QStringLiteral("fire basics.txt")));
    // The three parts are joined with nothing added between them: the blank in "note 12.txt" is
    // the one that ends the prefix.
    EXPECT_EQ(GetProgramFilePathNumbered(QStringLiteral("note "), 12, QStringLiteral(".txt")),
              QDir(ProgramFolder()).filePath(QStringLiteral("note 12.txt")));
}

TEST(FunctionsCommon, FileTestsAndLengths) {
    const QString folder = NewTempFolder(QStringLiteral("lengths"));
    const QString empty = folder + QStringLiteral("/empty.txt");
    const QString five = folder + QStringLiteral("/five.txt");
    WriteAll(empty, QByteArray());
    // Five bytes: a, CR, LF, b, c. The length below is right only if the line break is written as
    // it stands and counted as two bytes.
    WriteAll(five, "a\r\nbc");
    EXPECT_EQ(GetFileLength(empty), 0);
    EXPECT_EQ(GetFileLength(five), 5);
    // A missing file gives -1, so a caller can tell it from an empty one, which gives 0.
    EXPECT_EQ(GetFileLength(folder + QStringLiteral("/missing.txt")), -1);
    EXPECT_TRUE(FileExists(five));
    // A folder counts as existing, so a true result doesn't prove that the path can be read as a
    // file.
    EXPECT_TRUE(FileExists(folder));
    EXPECT_FALSE(FileExists(folder + QStringLiteral("/missing.txt")));
    EXPECT_FALSE(FileExists(QString()));
}

TEST(FunctionsCommon, DeleteTextFilesLeavesOtherFiles) {
    const QString folder = NewTempFolder(QStringLiteral("notes"));
    WriteAll(folder + QStringLiteral("/a.txt"), "a");
    WriteAll(folder + QStringLiteral("/b c.txt"), "b");
    WriteAll(folder + QStringLiteral("/keep.csv"), "c");
    // The ending matches but the file lies one level down: its survival shows that the deletion
    // doesn't enter subfolders.
    WriteAll(folder + QStringLiteral("/sub/inner.txt"), "d");
    DeleteTextFilesIn(folder + QLatin1Char('/'));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/a.txt")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/b c.txt")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/keep.csv")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/sub/inner.txt")));
}

TEST(FunctionsCommon, CreateDirectoryPathMakesEveryLevel) {
    const QString root = NewTempFolder(QStringLiteral("dirs"));
    // Six levels below the root, one of them with a blank in its name, have to come from a single
    // call.
    const QString deep = root + QStringLiteral("/FIRE/1099-NEC/Run 1/a/b/c");
    EXPECT_TRUE(CreateDirectoryPath(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_TRUE(CreateDirectoryPath(deep)); // already there
    // A plain file blocks the path both as a parent and as the last level. The second case fails
    // although something exists there, so true means that a folder is in place.
    WriteAll(root + QStringLiteral("/file"), "x");
    EXPECT_FALSE(CreateDirectoryPath(root + QStringLiteral("/file/below")));
    EXPECT_FALSE(CreateDirectoryPath(root + QStringLiteral("/file")));
}

TEST(FunctionsCommon, SmallTextHelpers) {
    EXPECT_EQ(FormatTwoDigits(0), "00");
    EXPECT_EQ(FormatTwoDigits(9), "09");
    EXPECT_EQ(FormatTwoDigits(10), "10");
    // A negative number gets the leading zero too, put before its sign, so the result is three
    // characters long and not two.
    EXPECT_EQ(FormatTwoDigits(-3), "0-3");
    // The count is the number of breaks plus one, so an empty text is still one line. CR LF is a
    // single break: "a\r\nb" gives 2, not 3.
    EXPECT_EQ(CountTextLines(""), 1);
    EXPECT_EQ(CountTextLines("a|b|c"), 3);
    EXPECT_EQ(CountTextLines("a\r\nb"), 2);
    EXPECT_EQ(CountDashes("123-45-6789"), 2);
    EXPECT_EQ(CountDashes("12-3456789"), 1);
    EXPECT_EQ(CountDigits("12-34 5a"), 5);
    EXPECT_EQ(TrimText(" \t Acme  Tools\r\n"), "Acme  Tools");
    EXPECT_EQ(TrimText("\v\f \r\n"), "");
    EXPECT_EQ(TrimText(""), "");
    // A fixed-width field of the electronic file loses its blanks only.
    EXPECT_EQ(TrimText("  12\t  ", kTrimBlank), "12\t");
    EXPECT_EQ(TrimText("   ", kTrimBlank), "");
    // A no-break space is a blank too; the letters of the code page stay.
    EXPECT_EQ(TrimText(std::string("\xA0") + "Caf\xE9\xA0 "), "Caf\xE9");
    // The narrower blank set leaves the no-break space alone, while the default set used above
    // removes it.
    EXPECT_EQ(TrimText("\xA0", kTrimBlank), "\xA0");
}

TEST(FunctionsCommon, MaskTinShowsOnlyTheLastFourDigits) {
    // With exactly nine digits the last four stay, and the number of dashes, not their place,
    // picks the layout: two give XXX-XX-, one gives XX-XXX, none or three give no dash. So
    // "1-2345-6789" comes out as "XXX-XX-6789". With another digit count each digit becomes an X
    // and the dashes go: "123-45-678" has eight digits and gives eight X.
    const struct {
        const char* tin;
        const char* masked;
    } cases[] = {{"123456789", "XXXXX6789"},
                 {"123-45-6789", "XXX-XX-6789"},
                 {"12-3456789", "XX-XXX6789"},
                 {"123 45 6789", "XXXXX6789"},
                 // Short, long or mistyped: never shown in full.
                 {"12345678", "XXXXXXXX"},
                 {"123-45-678", "XXXXXXXX"},
                 {"1234567890", "XXXXXXXXXX"},
                 {"1-2345-6789", "XXX-XX-6789"},
                 {"12-345-6789-", "XXXXX6789"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(MaskTin(c.tin), c.masked) << c.tin;
}

TEST(FunctionsCommon, TextLinesBreakAtEveryLineMark) {
    // CR directly followed by LF is one break, but LF followed by CR is two, hence the empty line
    // in "A\n\rB". Marks at either end are kept as breaks.
    const std::pair<const char*, const char*> cases[] = {
        {"Jane|Roe Trust", "Jane\r\nRoe Trust"},
        {"A\r\nB\rC\nD", "A\r\nB\r\nC\r\nD"},
        {"A||B", "A\r\n\r\nB"},
        {"|Jane|", "\r\nJane\r\n"},
        {"A\n\rB", "A\r\n\r\nB"},
        {"A\r", "A\r\n"},
        {"Plain", "Plain"},
        {"", ""}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(TextLines(text), lines) << text;
}

// Set for the copy of this test program that the test below runs outside the build tree, as a
// program installed without its help pages: the folder it was copied to.
constexpr const char* kInstalledCopy = "PANELWRIGHT_TEST_INSTALLED_COPY";

// A program of the build tree (a test program) opens the build's help pages. One installed
// without its own, its folder holding no help/, says which folder is missing and opens nothing,
// not even the pages of a build that is on the machine: this test program copied out of the
// build tree runs this test again as that program.
TEST(FunctionsCommon, OnlyAProgramOfTheBuildTreeOpensTheBuildsHelpPages) {
    platform::ScopedRecordingUi ui;
    const QString link = QStringLiteral("/support/index.htm");
    // This is the child's branch. Its return keeps the copy from copying and starting itself again
    // without end.
    if (qEnvironmentVariableIsSet(kInstalledCopy)) {
        const QString help = QDir::toNativeSeparators(qEnvironmentVariable(kInstalledCopy) +
                                                      QStringLiteral("/help"));
        EXPECT_EQ(platform::HelpFolder().toStdString(), help.toStdString());
        EXPECT_FALSE(OpenSupportPage(link));
        EXPECT_TRUE(ui->opened.isEmpty());
        // ASSERT stops here on a wrong count, because the next check reads messages[0].
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->messages[0].text,
                  QStringLiteral("The help pages that come with the program were not found: the "
                                 "folder \"%1\" is missing. Install the program again to have "
                                 "them.")
                      .arg(help));
        return;
    }
    EXPECT_TRUE(OpenSupportPage(link));
    EXPECT_EQ(ui->opened, QStringList(SupportPageAddress(link)));
    // value(0) yields an empty string when nothing was opened, so the check fails normally where
    // an index would be out of range.
    EXPECT_TRUE(QFileInfo(ui->opened.value(0)).isFile()) << ui->opened.value(0).toStdString();
    EXPECT_TRUE(ui->messages.isEmpty());

    const QString folder = NewTempFolder(QStringLiteral("installed"));
    const QString program = platform::ExecutablePath();
    const QString copy = folder + QLatin1Char('/') + QFileInfo(program).fileName();
    // QFile::copy refuses to overwrite, so the folder must not already hold a file of this name.
    ASSERT_TRUE(QFile::copy(program, copy));
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::permissions(program)));
    // The child starts from the parent's whole environment, so settings it needs to load and run
    // are kept, with the one variable added.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInstalledCopy), folder);
    QProcess run;
    run.setProcessEnvironment(environment);
    // Error output joins standard output, so the failure texts below show everything the child
    // printed.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(copy, {testing_support::ThisTestAlone()});
    ASSERT_TRUE(run.waitForFinished(-1));
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    // A gtest run whose filter matches nothing also exits with 0 by default; this line proves that
    // the one test really ran.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
}

} // namespace
