#include "platform/Profile.h"
#include "platform/Ui.h"

#include "support/FileLimits.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

using testing_support::NewTempFolder;
using testing_support::ReadAll;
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
