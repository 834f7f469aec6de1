#include "document/FunctionsCommon.h"
#include "app/FunctionsUpdate.h"
#include "document/Registry.h"
#include "platform/ShellRegistration.h"
#include "platform/Ui.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

using testing_support::ReadAll;

namespace {
int32_t ShellTypes() {
    CRegistry key(RegistryRoot::CurrentUser);
    int32_t value = -1;
    if (!key.OpenKey(RegistryRoot::CurrentUser, kProgramRegistryKey) ||
        !key.Read(QStringLiteral("ShellTypes"), value))
        return -1;
    return value;
}
} // namespace

TEST(ShellTypes, MarkerFollowsTheStarts) {
    EXPECT_EQ(ShellTypes(), -1);
    EXPECT_TRUE(RegisterShellTypesOnce({QStringLiteral("prog")}));
    EXPECT_EQ(ShellTypes(), 1);
    EXPECT_TRUE(RegisterShellTypesOnce({QStringLiteral("prog")}));
    EXPECT_EQ(ShellTypes(), 1);
    // Other capitals are not the switch.
    EXPECT_TRUE(RegisterShellTypesOnce({QStringLiteral("prog"), QStringLiteral("/RegisterTypes")}));
    EXPECT_EQ(ShellTypes(), 1);
    EXPECT_FALSE(RegisterShellTypesOnce(
        {QStringLiteral("prog"), QStringLiteral("a.ten"), QStringLiteral("/registertypes")}));
    EXPECT_EQ(ShellTypes(), 2);
    EXPECT_TRUE(RegisterShellTypesOnce({QStringLiteral("prog")}));
    EXPECT_EQ(ShellTypes(), 2);
}

TEST(ShellTypes, RegistrationWritesDesktopEntryAndMimeType) {
    ASSERT_FALSE(RegisterShellTypesOnce({QStringLiteral("prog"), QStringLiteral("/registertypes")}));
    const platform::DocumentTypeInfo info{QStringLiteral("Panelwright.Document"),
                                          QStringLiteral("Panelw Document"), QStringLiteral("ten"),
                                          QString()};
    const QString mime = QString::fromUtf8(ReadAll(platform::MimePackagePath(info)));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.ten\"/>"))) << mime.toStdString();
    EXPECT_TRUE(mime.contains(QStringLiteral("type=\"application/x-panelwright-document\"")));
    const QString entry = QString::fromUtf8(ReadAll(platform::DesktopEntryPath(info)));
    EXPECT_TRUE(entry.contains(QStringLiteral("MimeType=application/x-panelwright-document;")));
    // The program path is quoted, so a folder with blanks still works.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\""))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\" %f\n")));
}

TEST(ShellTypes, DocumentFileTypeUsesTenfile) {
    RegisterDocumentFileType();
    const platform::DocumentTypeInfo info{QStringLiteral("tenfile"), QStringLiteral("1099 File"),
                                          QStringLiteral("ten"), QString()};
    const QString mime = QString::fromUtf8(ReadAll(platform::MimePackagePath(info)));
    EXPECT_TRUE(mime.contains(QStringLiteral("<comment>1099 File</comment>")));
}

TEST(Registry, ValueWritesAndInvalidArguments) {
    EXPECT_FALSE(CGCFileTypeAccess::SetRegistryValue(RegistryRoot::ClassesRoot, QString(),
                                                      QString(), QStringLiteral("x")));
    EXPECT_EQ(GetLastRegistryError(), kErrorInvalidArgument);
    EXPECT_TRUE(CGCFileTypeAccess::SetRegistryValue(RegistryRoot::ClassesRoot, QStringLiteral(".ten"),
                                                     QString(), QStringLiteral("tenfile")));
    CRegistry key(RegistryRoot::ClassesRoot);
    ASSERT_TRUE(key.OpenKey(RegistryRoot::ClassesRoot, QStringLiteral(".ten")));
    QString text;
    ASSERT_TRUE(key.Read(QString(), text));
    EXPECT_EQ(text, QStringLiteral("tenfile"));
    EXPECT_FALSE(key.ValueExists(QStringLiteral("other")));
    EXPECT_TRUE(key.RemoveValue(QString()));
    EXPECT_FALSE(key.ValueExists(QString()));
    EXPECT_FALSE(key.TryOpenSubKey(QStringLiteral("missing")));
}

TEST(UpdateProgram, CommandLineAndStart) {
    const QString line = UpdateProgramCommandLine(4242);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Tindlebar.exe https://")));
    EXPECT_TRUE(line.contains(QStringLiteral("/updates/1099/2025/ Panelwright.exe ")));
    EXPECT_TRUE(line.endsWith(QStringLiteral(" 20.03 4242")));

    platform::ScopedRecordingUi ui;
    EXPECT_FALSE(StartUpdateProgram()); // absent: nothing happens
    EXPECT_TRUE(ui->started.isEmpty());
    EXPECT_TRUE(ui->messages.isEmpty());

    QFile program(GetProgramFilePath(QStringLiteral("Tindlebar.exe")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    EXPECT_TRUE(StartUpdateProgram());
    ASSERT_EQ(ui->started.size(), 1);
    EXPECT_TRUE(ui->started[0].endsWith(QStringLiteral("Panelwright.exe 20.03 ") +
                                        QString::number(QCoreApplication::applicationPid())));
}
