#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <climits>

TEST(Win1252, EveryByteRoundTripsAndQuotesMap) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(platform::ToWin1252(platform::FromWin1252(all)), all);
    EXPECT_EQ(platform::ToWin1252(QString::fromUtf8("\u201cA\u201d \u2019 \u20ac \u00e9")),
              "\x93" "A\x94 \x92 \x80 \xe9");
    EXPECT_EQ(platform::ToWin1252(QString::fromUtf8("\u4e2d")), "?");
    // appended behind a text, as the import puts its counts in front of the report
    QString text = QStringLiteral("2 records imported\r\n");
    platform::AppendFromWin1252(text, "\x93" "A\x94 \x80");
    EXPECT_EQ(text, QString::fromUtf8("2 records imported\r\n\u201cA\u201d \u20ac"));
    platform::AppendFromWin1252(text, std::string());
    EXPECT_EQ(text.size(), 25);
}

TEST(Numbers, FormatAndParseWithoutLocale) {
    EXPECT_EQ(platform::FormatFixed2(1234.5), "1234.50");
    EXPECT_EQ(platform::FormatFixed2(-12.345678), "-12.35");
    EXPECT_EQ(platform::FormatFixed2(0), "0.00");
    EXPECT_EQ(platform::FormatFixed(2.5, 0), "2");
    const std::pair<const char*, int> ints[] = {{"  42x", 42}, {"-7", -7}, {"+3", 3}, {"", 0},
                                                {"abc", 0},    {"12abc", 12}, {"99999999999", INT_MAX}};
    for (const auto& [text, value] : ints)
        EXPECT_EQ(platform::CAtoi(text), value) << text;
    const std::pair<const char*, double> doubles[] = {
        {"1234.56", 1234.56}, {" -0.5abc", -0.5}, {"", 0.0}, {"x1", 0.0}, {"1e3", 1000.0}, {".25", 0.25}};
    for (const auto& [text, value] : doubles)
        EXPECT_DOUBLE_EQ(platform::CAtof(text), value) << text;
}

TEST(TextFile, TextModeBytesAndLines) {
    EXPECT_EQ(platform::TextModeBytes("a\nb\r\n"), QByteArray("a\r\nb\r\r\n"));
    const auto lines = platform::TextModeLines(QByteArray("one\r\ntwo\r\r\nthree"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "two\r");
    EXPECT_EQ(lines[2], "three");
    EXPECT_EQ(platform::JoinLinesCrLf({"a", "b"}), QByteArray("a\r\nb\r\n"));
    EXPECT_EQ(platform::JoinLinesLf({"[data]", "user=x"}), QByteArray("[data]\nuser=x\n"));
}

TEST(Paths, SafeNamesAndJoins) {
    EXPECT_EQ(platform::SafeFileName(QStringLiteral("../Acme/Co\x01:*")),
              QStringLiteral("_ Acme Co"));
    EXPECT_EQ(platform::SafeFileName(QStringLiteral("..")), QStringLiteral("_"));
    // A name never starts with the dot of a hidden file.
    EXPECT_EQ(platform::SafeFileName(QStringLiteral("..NET SERVICES")),
              QStringLiteral("_NET SERVICES"));
    EXPECT_EQ(platform::SafeFileName(QStringLiteral(" .profile")), QStringLiteral("_profile"));
    EXPECT_EQ(platform::SafeFileName(QStringLiteral("")), QStringLiteral("_"));
    EXPECT_EQ(
        platform::ShortSafeFileName(QStringLiteral(".") + QString(300, QLatin1Char('P'))).front(),
        QLatin1Char('_'));
    EXPECT_EQ(platform::SafeFileName(QStringLiteral("Payer, Inc.")), QStringLiteral("Payer, Inc."));
    EXPECT_EQ(platform::JoinPath(QStringLiteral("/a/"), QStringLiteral("/b.txt")),
              QStringLiteral("/a/b.txt"));
    EXPECT_EQ(platform::ProgramFolder(), qEnvironmentVariable("PANELWRIGHT_HOME"));
    EXPECT_EQ(platform::FireRootPath(), qEnvironmentVariable("PANELWRIGHT_FIRE_ROOT"));
}

TEST(TextFile, DeepFoldersAreCreated) {
    const QString base = qEnvironmentVariable("PANELWRIGHT_FIRE_ROOT");
    const QString deep = base + QStringLiteral("/1/2/3/4/5/6/7/8");
    EXPECT_TRUE(platform::MakeFolderPath(deep));
    EXPECT_TRUE(platform::MakeFolderPath(deep)); // already there
    EXPECT_TRUE(platform::WriteFileAtomic(deep + QStringLiteral("/f.txt"), "x"));
    EXPECT_FALSE(platform::MakeFolderPath(deep + QStringLiteral("/f.txt")));
}

// With nothing to open a target, the user is told which: a file or folder by its full path, a
// file that is not there as not found, an address as it stands.
TEST(Ui, OpenOrTellNamesWhatCouldNotBeOpened) {
    platform::ScopedRecordingUi ui;
    ui->openSucceeds = false;
    const QString folder = qEnvironmentVariable("PANELWRIGHT_HOME");
    const QString page = folder + QStringLiteral("/page.htm");
    ASSERT_TRUE(platform::WriteFileAtomic(page, "<p>page</p>\n"));
    const QString missing = folder + QStringLiteral("/help/../help/none.htm");
    for (const QString& target : {page, folder, missing, QStringLiteral("mailto:a@b.example")})
        EXPECT_FALSE(platform::OpenOrTell(target));
    EXPECT_EQ(ui->opened, (QStringList{page, folder, missing,
                                       QStringLiteral("mailto:a@b.example")}));
    ASSERT_EQ(ui->messages.size(), 4);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("The file \"%1\" could not be opened: no program to open it was found.")
                  .arg(QDir::toNativeSeparators(page)));
    EXPECT_EQ(ui->messages[1].text,
              QStringLiteral("The folder \"%1\" could not be opened.")
                  .arg(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath())));
    EXPECT_EQ(ui->messages[2].text,
              QStringLiteral("The file \"%1\" could not be opened: it was not found.")
                  .arg(QDir::toNativeSeparators(folder + QStringLiteral("/help/none.htm"))));
    EXPECT_EQ(ui->messages[3].text,
              QStringLiteral("\"mailto:a@b.example\" could not be opened: no program to open it "
                             "was found."));
}
