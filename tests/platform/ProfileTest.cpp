#include "platform/Profile.h"
#include "platform/Ui.h"

#include "support/FileLimits.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRect>
#include <QSettings>
#include <QUrl>

#include <gtest/gtest.h>

using testing_support::NewTempFolder;
using testing_support::ReadAll;
using testing_support::ReplaceSettingsFile;
using testing_support::WriteAll;

namespace {

// The kinds of values the program keeps in its settings, under keys of the shapes it uses.
QSettings::SettingsMap StoredKinds() {
    QSettings::SettingsMap values;
    values.insert(QStringLiteral("HKEY_CURRENT_USER/SOFTWARE/Osrand/Tallyrex v20/.key"), 1);
    values.insert(QStringLiteral("HKEY_CURRENT_USER/SOFTWARE/Osrand/Tallyrex v20/ShellTypes"), 2);
    values.insert(QStringLiteral("Import/1099-B/Box3Decimals"), 4);
    values.insert(QStringLiteral("Import/LastFolder"),
                  QStringLiteral("/home/jo/My Workbooks/2025, final"));
    values.insert(QStringLiteral("Landscape"), true);
    values.insert(QStringLiteral("OwnerPassword"), QStringLiteral("@secret;=\"quoted\"\\"));
    values.insert(QStringLiteral("PrinterConfig/Landscape"), 2);
    values.insert(QStringLiteral("PrinterConfig/PrinterName"), QStringLiteral("Office Laser 4"));
    values.insert(QStringLiteral("PrinterConfig/Port"), QStringLiteral(" ipp://printer:631 "));
    values.insert(QStringLiteral("Recent File List/File1"),
                  QStringLiteral("/home/jo/Documents/Müller & Söhne 1099-NEC.ten"));
    values.insert(QStringLiteral("Recent File List/File2"),
                  QStringLiteral("C:\\Filings\\2025.ten"));
    values.insert(QStringLiteral("Recent Files"),
                  QStringList{QStringLiteral("/tmp/a b.ten"), QStringLiteral("/tmp/c,d.ten"),
                              QStringLiteral("@e.ten")});
    values.insert(QStringLiteral("Settings/DocumentFolder"), QStringLiteral("/home/jo/Documents"));
    values.insert(QStringLiteral("Settings/PreviewPages"), 2);
    // A control character before a digit, which an escape would otherwise swallow.
    values.insert(QStringLiteral("Settings/Tab\tand line\nbreak"),
                  QString(QStringLiteral("a\tb\nc 0") + QChar(1) + QStringLiteral("1")));
    values.insert(QStringLiteral("general/Empty"), QString());
    return values;
}

// What Qt's own INI reader makes of `bytes`, read from a file it has never seen.
QSettings::SettingsMap QtReads(const QByteArray& bytes) {
    const QString path = NewTempFolder(QStringLiteral("qt-reads")) + QStringLiteral("/read.conf");
    WriteAll(path, bytes);
    QSettings settings(path, QSettings::IniFormat);
    QSettings::SettingsMap values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Settings past 1,024 bytes, as a profile with a full list of recent files holds them.
void KeepManySettings() {
    auto profile = platform::OpenProfile();
    for (int i = 1; i <= 9; ++i)
        profile->setValue(QStringLiteral("Recent File List/File%1").arg(i),
                          QStringLiteral("/home/jo/Documents/Clients with rather long names/Filing "
                                         "year 2025, corrected/Payer number %1 1099-NEC.ten")
                              .arg(i));
    profile->setValue(QStringLiteral("Settings/DocumentFolder"),
                      QStringLiteral("/home/jo/Documents"));
}

// A value of lists nested `depth` deep, each holding the next, as Qt's INI writer escapes it.
QByteArray NestedLists(int depth) {
    QByteArray text = "@Variant(";
    for (int i = 0; i < depth; ++i)
        text += "\\0\\0\\0\\t\\0\\0\\0\\x1";   // a list of one item
    return text + "\\0\\0\\0\\t\\0\\0\\0\\0)"; // an empty list
}

// What the profile reads, through the program's own way in.
QSettings::SettingsMap ProfileValues() {
    auto profile = platform::OpenProfile();
    QSettings::SettingsMap values;
    for (const QString& key : profile->allKeys())
        values.insert(key, profile->value(key));
    return values;
}

// The profile in a folder of the test's own: a damaged settings file never reaches another test.
class DamagedProfile : public testing::Test {
protected:
    testing_support::ScopedProfileFolder folder{QStringLiteral("profile")};
    const QString path = folder.Path();
};

QString RefusalMessage(const QString& path, const QString& cause) {
    return QStringLiteral("The settings (recent files, folders, the printer choice) could not be "
                          "saved in %1: %2. The settings saved before are kept.")
        .arg(path, cause);
}

} // namespace

// The settings file keeps Qt's own layout: what Qt's INI writer wrote reads back the same, and
// what is written now is byte for byte what Qt writes for the same values, which Qt reads back.
TEST(Profile, KeepsTheLayoutOfQtsOwnSettingsFiles) {
    const QSettings::SettingsMap values = StoredKinds();
    const QString path = NewTempFolder(QStringLiteral("qt-writes")) + QStringLiteral("/qt.conf");
    {
        QSettings qt(path, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            qt.setValue(it.key(), it.value());
    }
    const QByteArray qtBytes = ReadAll(path);
    const QSettings::SettingsMap qtRead = QtReads(qtBytes);
    ASSERT_EQ(qtRead.size(), values.size());

    QSettings::SettingsMap ours;
    platform::ReadProfileFileText(qtBytes, ours);
    EXPECT_EQ(ours, qtRead);
    EXPECT_EQ(ours.value(QStringLiteral("Recent Files")).toStringList(),
              values.value(QStringLiteral("Recent Files")).toStringList());

    EXPECT_EQ(platform::ProfileFileText(values).toStdString(), qtBytes.toStdString());
    EXPECT_EQ(QtReads(platform::ProfileFileText(ours)), qtRead);
}

// Files written by hand or by older versions: comments, blanks, quotes, escapes, a section more
// than once and the General section read as Qt reads them.
TEST(Profile, ReadsHandWrittenFilesAsQtDoes) {
    const QByteArray text = "\xef\xbb\xbf; a comment\r\n"
                            "top = plain value ; trailing comment\r\n"
                            "[General]\n"
                            "second=\"  quoted, with comma  \"\n"
                            "[Recent%20File%20List]\n"
                            "File1 = /home/jo/a b.ten   \n"
                            "File2=\"/home/jo/x;y.ten\"\n"
                            "[Settings]\n"
                            "Path=C:\\\\Filings\\\\ten\n"
                            "Escapes=\\x41\\102\\tend\\\n"
                            "Continued=line\\\n"
                            "list=a , b,\"c \" , @@d\n"
                            "[Recent%20File%20List]\n"
                            "File2=replaced\n"
                            "Number=2\n"
                            "[%General]\n"
                            "key=in a group named General\n"
                            "no equals sign here\n"
                            "[Broken\n"
                            "x=@Invalid()\n"
                            "bytes=@ByteArray(ab\\0c)\n"
                            "size=@Size(3 4)\n";
    QSettings::SettingsMap ours;
    platform::ReadProfileFileText(text, ours);
    const QSettings::SettingsMap qt = QtReads(text);
    EXPECT_EQ(ours, qt);
    EXPECT_EQ(ours.value(QStringLiteral("Recent File List/File1")).toString(),
              QStringLiteral("/home/jo/a b.ten"));
    EXPECT_EQ(ours.value(QStringLiteral("Recent File List/File2")).toString(),
              QStringLiteral("replaced"));
    EXPECT_EQ(ours.value(QStringLiteral("Settings/Path")).toString(),
              QStringLiteral("C:\\Filings\\ten"));
}

// The program's profile is the same file as before, and what it keeps there Qt reads back.
TEST(Profile, IsTheSameFileQtsSettingsRead) {
    const QString path = platform::OpenProfile()->fileName();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Osrand/Tallyrex.conf"))) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).absolutePath(),
              QFileInfo(QSettings(QSettings::IniFormat, QSettings::UserScope,
                                  QStringLiteral("Osrand"), QStringLiteral("Tallyrex"))
                            .fileName())
                  .absolutePath());
    {
        auto profile = platform::OpenProfile();
        profile->setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/a b/c.ten"));
        profile->setValue(QStringLiteral("PrinterConfig/Landscape"), 2);
    }
    const QSettings::SettingsMap qt = QtReads(ReadAll(path));
    EXPECT_EQ(qt.value(QStringLiteral("Recent File List/File1")).toString(),
              QStringLiteral("/a b/c.ten"));
    EXPECT_EQ(qt.value(QStringLiteral("PrinterConfig/Landscape")).toInt(), 2);
}

#ifndef _WIN32
// Past the system's file size limit every save of the settings is refused: the file saved before
// stays byte for byte, nothing is left beside it, and the user is told once.
TEST(Profile, ARefusedSaveKeepsTheFileAndSaysSoOnce) {
    platform::ScopedRecordingUi ui;
    platform::ForgetToldProfileRefusal();
    KeepManySettings();
    const QString path = platform::OpenProfile()->fileName();
    const QByteArray before = ReadAll(path);
    ASSERT_GT(before.size(), 1024);
    ASSERT_TRUE(ui->messages.isEmpty());
    {
        const testing_support::ScopedFileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        platform::OpenProfile()->setValue(QStringLiteral("Settings/PreviewPages"), 2);
        auto profile = platform::OpenProfile();
        profile->setValue(QStringLiteral("Recent File List/File1"),
                          QStringLiteral("/home/jo/Documents/A document opened just now.ten"));
        profile->sync();
        EXPECT_EQ(profile->status(), QSettings::AccessError);
    }
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(FilesIn(QFileInfo(path).absolutePath()),
              QStringList{QStringLiteral("Tallyrex.conf")});
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text.toStdString(),
              RefusalMessage(path, QStringLiteral("the file is too large for the disk or the "
                                                  "system's file size limit"))
                  .toStdString());
    platform::ForgetToldProfileRefusal();
}
#endif

// On a disk with no room left the settings file saved before stays whole, and the user is told.
TEST(Profile, AFullDiskKeepsTheSettingsFile) {
    const QString folder = QFileInfo(platform::OpenProfile()->fileName()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const int result = testing_support::RunOnASmallDisk(folder, [](const QString& disk) {
        platform::ScopedRecordingUi ui;
        platform::ForgetToldProfileRefusal();
        KeepManySettings();
        const QString path = disk + QStringLiteral("/Tallyrex.conf");
        const QByteArray before = ReadAll(path);
        if (before.size() < 1024 || !ui->messages.isEmpty())
            return 10;
        if (!testing_support::FillDisk(disk))
            return 11;
        platform::OpenProfile()->setValue(QStringLiteral("Settings/PreviewPages"), 2);
        platform::OpenProfile()->setValue(QStringLiteral("Settings/DocumentFolder"),
                                          QStringLiteral("/elsewhere"));
        if (ReadAll(path) != before)
            return 12;
        if (ui->messages.size() != 1)
            return 13;
        if (ui->messages[0].text != RefusalMessage(path, QStringLiteral("the disk is full")))
            return 14;
        QStringList files = FilesIn(disk);
        files.sort();
        if (files != (QStringList{QStringLiteral("Tallyrex.conf"), QStringLiteral("filler")}))
            return 15;
        return 0;
    });
    if (result == testing_support::kNoSmallDisk)
        GTEST_SKIP() << "no memory disk can be mounted here";
    EXPECT_EQ(result, 0);
}

// Values inside "@Variant(" and "@DateTime(" as Qt writes them, nested lists and maps among them,
// read back as Qt reads them.
TEST(Profile, ReadsStreamedValuesAsQtDoes) {
    QVariant nested = QVariantList{};
    for (int i = 0; i < 40; ++i)
        nested = QVariantList{nested, i};
    const QVariantMap map{
        {QStringLiteral("a"), QVariantList{1, QStringLiteral("x"), 2.5}},
        {QStringLiteral("b"), QVariantMap{{QStringLiteral("c"), QDate(2025, 1, 31)}}}};
    const QString path = NewTempFolder(QStringLiteral("qt-streams")) + QStringLiteral("/s.conf");
    {
        QSettings qt(path, QSettings::IniFormat);
        qt.setValue(QStringLiteral("nested"), nested);
        qt.setValue(QStringLiteral("map"), map);
        qt.setValue(QStringLiteral("hash"),
                    QVariantHash{{QStringLiteral("k"),
                                  QStringList{QStringLiteral("p"), QStringLiteral("q")}}});
        qt.setValue(QStringLiteral("when"), QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7), Qt::UTC));
        qt.setValue(QStringLiteral("url"), QUrl(QStringLiteral("https://example.com/a b")));
        qt.setValue(QStringLiteral("box"), QRectF(1.5, 2, 3, 4));
        qt.setValue(QStringLiteral("bytes"), QVariant::fromValue(QByteArrayList{"x", "y"}));
        qt.setValue(QStringLiteral("pair"),
                    QVariant::fromValue(QVariantPair(1, QVariantList{QStringLiteral("z")})));
    }
    const QByteArray bytes = ReadAll(path);
    const QSettings::SettingsMap qt = QtReads(bytes);
    ASSERT_EQ(qt.size(), 8);
    for (auto it = qt.cbegin(); it != qt.cend(); ++it)
        ASSERT_TRUE(it.value().isValid()) << it.key().toStdString();
    QSettings::SettingsMap ours;
    platform::ReadProfileFileText(bytes, ours);
    EXPECT_EQ(ours, qt);
    EXPECT_EQ(ours.value(QStringLiteral("nested")), nested);
    EXPECT_EQ(ours.value(QStringLiteral("map")), QVariant(map));
}

// A value nested far past any sane depth (the file that stopped every start), a list that claims
// more items than there are bytes, NUL bytes, an open quote, bytes at random: the profile opens,
// the value Qt cannot read safely is passed over, every other key reads as Qt reads it, and a save
// afterwards writes the damaged value back as it was and keeps the keys around it.
TEST_F(DamagedProfile, OpensWhateverTheFileHoldsAndKeepsTheOtherKeys) {
    QByteArray randomBytes(4096, '\0');
    QRandomGenerator random(20250115);
    for (char& c : randomBytes)
        c = static_cast<char>(random.bounded(256));
    struct Case {
        const char* name;
        QByteArray damage;
        bool passedOver; // the damaged key is kept, without a value
        bool qtReads;    // Qt's own reader survives it, to compare with
    };
    const Case cases[] = {
        {"lists nested 30,000 deep", "Deep=" + NestedLists(30000), true, false},
        {"lists nested 65 deep", "Deep=" + NestedLists(65), true, true},
        {"variants in variants",
         "Deep=@Variant(" + QByteArray("\\0\\0\\0)").repeated(20000) +
             "\\0\\0\\0\\x2\\0\\0\\0\\x1)",
         true, false},
        {"maps nested 20,000 deep",
         "Deep=@Variant(" + QByteArray("\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\0").repeated(20000) +
             ")",
         true, false},
        {"a list of 4 billion items",
         "Deep=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff\\0\\0\\0\\x2)", true, false},
        {"a string list of 4 billion items",
         "Deep=@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xf0\\0\\0\\0\\0)", true, false},
        {"date and time lists nested 30,000 deep",
         "Deep=@DateTime(" + QByteArray("\\0\\0\\0\\t\\0\\0\\0\\0\\x1").repeated(30000) + ")", true,
         false},
        {"NUL bytes", QByteArray("Nul=a\0b\0\0c\n\0\0=\0\n", 17), false, true},
        {"an open quote", "Open=\"never closed\n[Settings]\nLater=1", false, true},
        {"a last backslash", "Trail=abc\\", false, true},
        {"random bytes", randomBytes, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The damage last: an open quote or random bytes take the rest of the file with them.
        const QByteArray file = "[General]\nBefore=kept\n[Settings]\nDocumentFolder=/home/jo\n"
                                "[PrinterConfig]\n" +
                                c.damage;
        ReplaceSettingsFile(path, file);
        const QSettings::SettingsMap values = ProfileValues();
        EXPECT_EQ(values.value(QStringLiteral("Before")).toString(), QStringLiteral("kept"));
        EXPECT_EQ(values.value(QStringLiteral("Settings/DocumentFolder")).toString(),
                  QStringLiteral("/home/jo"));
        if (c.passedOver) {
            ASSERT_TRUE(values.contains(QStringLiteral("PrinterConfig/Deep")));
            EXPECT_FALSE(values.value(QStringLiteral("PrinterConfig/Deep")).isValid());
        }
        if (c.qtReads && !c.passedOver) {
            EXPECT_EQ(values, QtReads(file));
        }

        platform::OpenProfile()->setValue(QStringLiteral("Settings/PreviewPages"), 2);
        const QByteArray saved = ReadAll(path);
        const QSettings::SettingsMap again = ProfileValues();
        EXPECT_EQ(again.value(QStringLiteral("Settings/PreviewPages")).toInt(), 2);
        QSettings::SettingsMap expected = values;
        expected.insert(QStringLiteral("Settings/PreviewPages"), 2);
        EXPECT_EQ(again, expected);
        if (c.passedOver) {
            EXPECT_EQ(saved.toStdString(),
                      QByteArray("[General]\nBefore=kept\n\n[PrinterConfig]\n" + c.damage +
                                 "\n\n[Settings]\nDocumentFolder=/home/jo\nPreviewPages=2\n")
                          .toStdString());
        }
    }
}

// A line of five million commas is a list of empty items: read in one go, and a save afterwards
// writes it back as it was, not as the ", "-separated list Qt would make of it (twice its size).
TEST_F(DamagedProfile, ALongListKeepsItsSizeWhenSaved) {
    const QByteArray commas(5'000'000, ',');
    const QByteArray file = "[Settings]\nDocumentFolder=/home/jo\nCommas=" + commas + "\n";
    WriteAll(path, file);
    {
        auto profile = platform::OpenProfile();
        EXPECT_EQ(profile->value(QStringLiteral("Settings/Commas")).toStringList().size(),
                  5'000'001);
        profile->setValue(QStringLiteral("Settings/DocumentFolder"), QStringLiteral("/home/al"));
    }
    const QByteArray saved = ReadAll(path);
    EXPECT_EQ(saved.size(), file.size());
    EXPECT_TRUE(saved.contains(QByteArray("\nCommas=" + commas + "\n")));
    EXPECT_TRUE(saved.contains("\nDocumentFolder=/home/al\n"));

    // Once the program changes the list, it is written the way Qt writes it.
    platform::OpenProfile()->setValue(QStringLiteral("Settings/Commas"),
                                      QStringList{QString(), QString(), QString()});
    EXPECT_TRUE(ReadAll(path).contains("\nCommas=, , \n"));
}

// Every OpenProfile() reads the settings file; it is parsed once while it stays the same, at most
// once more after a save, and again when someone else changes it. Many keys, as Qt keeps no file
// of more than a few hundred keys between two QSettings.
TEST_F(DamagedProfile, IsParsedOnceUntilItChanges) {
    QByteArray many = "[Recent%20File%20List]\n";
    for (int i = 1; i <= 2000; ++i)
        many += "File" + QByteArray::number(i) + "=/home/jo/Documents/d" + QByteArray::number(i) +
                ".ten\n";
    WriteAll(path, many + "[Settings]\nDocumentFolder=/home/jo\n");
    const int start = platform::ProfileFileParses();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(platform::OpenProfile()->value(QStringLiteral("Settings/DocumentFolder")),
                  QStringLiteral("/home/jo"));
    EXPECT_EQ(platform::ProfileFileParses() - start, 1);

    platform::OpenProfile()->setValue(QStringLiteral("Settings/DocumentFolder"),
                                      QStringLiteral("/home/al"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(platform::OpenProfile()->value(QStringLiteral("Settings/DocumentFolder")),
                  QStringLiteral("/home/al"));
    EXPECT_LE(platform::ProfileFileParses() - start, 2);

    const int beforeChange = platform::ProfileFileParses();
    ReplaceSettingsFile(path, "[Settings]\nDocumentFolder=/home/bo\n");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(platform::OpenProfile()->value(QStringLiteral("Settings/DocumentFolder")),
                  QStringLiteral("/home/bo"));
    EXPECT_EQ(platform::ProfileFileParses() - beforeChange, 1);
}
