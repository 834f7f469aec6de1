/*
 * Pins the byte layout of a settings file that holds one value per line, and the edit box helpers
 * built on it. Values go into an in-memory writer, become bytes through a save or
 * platform::TextModeBytes, and come back through a reader in the same order, because no line says
 * which value it holds. A text of several lines is preceded by its line count, so a wrong count
 * would shift each value after it. The last tests cover summing amounts found in free text, and
 * padding and joining text.
 */
#include "document/EditBoxText.h"

#include "document/FunctionsCommon.h"
#include "platform/TextFile.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::ReadAll;
using testing_support::WriteAll;

// The length is passed explicitly, so the array takes the whole string instead of stopping at a
// zero byte.
QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(SettingsLineFile, WriterPutsCrLfAfterEveryValue) {
    SettingsLineWriter out;
    out.WriteLine("Acme Lending");
    out.WriteInt(-1);
    out.WriteLine("");
    out.WriteText(QStringLiteral("Caf\u00e9"));
    out.WriteInt(36);
    QString error;
    ASSERT_TRUE(out.SaveProgramFile(QStringLiteral("1096 filer.txt"), &error))
        << error.toStdString();
    // The accented letter is the single byte E9, where UTF-8 would have two, and an empty value
    // still takes up a line of its own.
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("1096 filer.txt"))),
              QByteArray("Acme Lending\r\n-1\r\n\r\nCaf\xe9\r\n36\r\n"));

    SettingsLineReader in = SettingsLineReader::OpenProgramFile(QStringLiteral("1096 filer.txt"));
    EXPECT_TRUE(in.IsOpen());
    EXPECT_EQ(in.ReadLine(), "Acme Lending");
    EXPECT_EQ(in.ReadInt(), -1);
    EXPECT_EQ(in.ReadLine(), "");
    EXPECT_EQ(in.ReadText(), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(in.ReadInt(), 36);
    EXPECT_TRUE(in.AtEnd());
    // Reading past the end gives the same empty string as a stored empty value, so AtEnd is what
    // tells the two apart.
    EXPECT_EQ(in.ReadLine(), "");
}

TEST(SettingsLineFile, SaveReplacesTheFileAndReportsFailure) {
    const QString path = GetProgramFilePath(QStringLiteral("replace.txt"));
    // The old content is longer than the new, so any bytes left over from it would show.
    WriteAll(path, "old\r\nold\r\nold\r\n");
    SettingsLineWriter out;
    out.WriteLine("new");
    ASSERT_TRUE(out.Save(path));
    EXPECT_EQ(ReadAll(path), QByteArray("new\r\n"));

    QString error;
    EXPECT_FALSE(out.Save(GetProgramFilePath(QStringLiteral("no such folder/x.txt")), &error));
    EXPECT_FALSE(error.isEmpty());
    // The error pointer may be left out, and an empty path is reported as a failure too.
    EXPECT_FALSE(out.Save(QString()));
}

TEST(SettingsLineFile, MissingFileReadsAsEmptyValues) {
    SettingsLineReader in(GetProgramFilePath(QStringLiteral("never written.txt")));
    EXPECT_FALSE(in.IsOpen());
    EXPECT_EQ(in.ReadLine(), "");
    EXPECT_EQ(in.ReadInt(), 0);
    EXPECT_TRUE(in.ReadCountedBlock().empty());
    EXPECT_EQ(ReadMultiLineText(in), "");
    EXPECT_EQ(in.ReadLine(), "");
}

TEST(SettingsLineFile, LongLineLeavesLaterValuesIntact) {
    // A line past 499 characters used to make every later value of the file read empty.
    const std::string longLine(600, 'x');
    const QString path = GetProgramFilePath(QStringLiteral("long.txt"));
    WriteAll(path, Bytes("first\r\n" + longLine + "\r\nthird\r\n 42abc\r\n"));
    SettingsLineReader in(path);
    EXPECT_EQ(in.ReadLine(), "first");
    EXPECT_EQ(in.ReadLine(), longLine);
    EXPECT_EQ(in.ReadLine(), "third");
    // Leading blanks are skipped and the number stops at the first letter.
    EXPECT_EQ(in.ReadInt(), 42);
}

TEST(SettingsLineFile, LastLineWithoutLineEndAndLoneLineFeeds) {
    SettingsLineReader in = SettingsLineReader::FromBytes("a\nb\r\nc");
    EXPECT_EQ(in.ReadLine(), "a");
    EXPECT_EQ(in.ReadLine(), "b");
    EXPECT_EQ(in.ReadLine(), "c");
    EXPECT_TRUE(in.AtEnd());
}

TEST(EditBoxText, MultiLineTextRoundTripKeepsLaterValuesAligned) {
    SettingsLineWriter out;
    WriteMultiLineText(out, "first\r\nsecond");
    WriteMultiLineText(out, "");
    WriteMultiLineText(out, "trailing\r\n");
    out.WriteLine("after");
    // Text mode writes the CR LF inside the text as CR CR LF, as these files always held it.
    const QByteArray bytes = platform::TextModeBytes(out.Text());
    // The count is line breaks plus one: "trailing" with its final break counts 2, the second line
    // being empty. An empty text is a count of 0 with no line after it.
    EXPECT_EQ(bytes, QByteArray("2\r\nfirst\r\r\nsecond\r\n0\r\n2\r\ntrailing\r\r\n\r\nafter\r\n"));

    SettingsLineReader in = SettingsLineReader::FromBytes(bytes);
    // The doubled CR must be dropped on reading, or the text would gain a CR with each save and
    // load.
    EXPECT_EQ(ReadMultiLineText(in), "first\r\nsecond");
    EXPECT_EQ(ReadMultiLineText(in), "");
    EXPECT_EQ(ReadMultiLineText(in), "trailing\r\n");
    EXPECT_EQ(in.ReadLine(), "after");
}

TEST(EditBoxText, ReadMultiLineTextJoinsWithCrLf) {
    SettingsLineReader in = SettingsLineReader::FromBytes("2\r\nfirst\r\nsecond\r\nnext\r\n");
    EXPECT_EQ(ReadMultiLineText(in), "first\r\nsecond");
    EXPECT_EQ(in.ReadLine(), "next");
    // A count beyond the end of the file reads what is there.
    SettingsLineReader shortBlock = SettingsLineReader::FromBytes("5\r\nonly\r\n");
    // Lines that were not there add no trailing CR LF to the result.
    EXPECT_EQ(ReadMultiLineText(shortBlock), "only");
    EXPECT_TRUE(shortBlock.AtEnd());
}

TEST(EditBoxText, CopyAndSkipKeepTheFileLayout) {
    const QByteArray source("2\r\na\r\nb\r\nsingle\r\n-3\r\nlast\r\n");
    SettingsLineReader in = SettingsLineReader::FromBytes(source);
    SettingsLineWriter out;
    CopyCountedLines(in, out);
    CopyLine(in, out);
    CopyCountedLines(in, out); // a negative count copies its line and nothing more
    CopyLine(in, out);
    EXPECT_EQ(platform::TextModeBytes(out.Text()), source);

    SettingsLineReader skip = SettingsLineReader::FromBytes(source);
    SkipCountedLines(skip);
    EXPECT_EQ(skip.ReadLine(), "single");
    // Passes over the "-3" as a plain line, without treating it as a count.
    SkipLine(skip);
    EXPECT_EQ(skip.ReadLine(), "last");
}

TEST(EditBoxText, SumOfAmountsInText) {
    const struct {
        const char* text;
        double sum;
    } cases[] = {{"$1,234.50\r\n100", 1334.5},
                 {"", 0},
                 {"12.25", 12.25},
                 {"1  2", 3},
                 {"abc 5", 5},
                 {"-10 $4.50", -5.5},
                 {"1,000,000.01", 1000000.01}};
    // Blanks and line breaks separate amounts and words add nothing, so the first row is 1234.50 +
    // 100.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SumControlAmounts(std::string_view(c.text)), c.sum) << c.text;
}

TEST(EditBoxText, PadUpperText) {
    EXPECT_EQ(PadUpperText(QStringLiteral("abc"), 5), QStringLiteral("ABC  "));
    // The width is a minimum: six letters asked to fit four are kept whole.
    EXPECT_EQ(PadUpperText(QStringLiteral("abcdef"), 4), QStringLiteral("ABCDEF"));
    EXPECT_EQ(PadUpperText(QString(), 9), QString(9, QLatin1Char(' ')));
    EXPECT_EQ(StripLineBreaks("a\r\nb\rc\n"), "abc");
}

} // namespace
