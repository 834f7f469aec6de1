#include "platform/ShellRegistration.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

QString Slug(const QString& typeId) {
    QString slug;
    for (const QChar c : typeId.toLower())
        slug += (c.isLetterOrNumber() ? c : QLatin1Char('-'));
    return slug;
}

QString DataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString XmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// Desktop-entry quoting: the argument in double quotes with ", `, $ and \ escaped.
QString DesktopQuoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        out += c;
    }
    return out + QLatin1Char('"');
}

void RefreshCache(const QString& tool, const QString& folder) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty())
        return;
    QProcess process;
    process.start(exe, {folder});
    process.waitForFinished(10000);
}

} // namespace

QString MimeTypeName(const DocumentTypeInfo& info) {
    return QStringLiteral("application/x-") + Slug(info.typeId);
}

QString MimePackagePath(const DocumentTypeInfo& info) {
    return DataHome() + QStringLiteral("/mime/packages/") + Slug(info.typeId) +
           QStringLiteral(".xml");
}

QString DesktopEntryPath(const DocumentTypeInfo& info) {
    return DataHome() + QStringLiteral("/applications/") + Slug(info.typeId) +
           QStringLiteral(".desktop");
}

bool RegisterDocumentType(const DocumentTypeInfo& info) {
#ifdef Q_OS_WIN
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"),
                      QSettings::NativeFormat);
    const QString program = QDir::toNativeSeparators(info.programPath);
    classes.setValue(QStringLiteral(".") + info.extension + QStringLiteral("/."), info.typeId);
    classes.setValue(info.typeId + QStringLiteral("/."), info.description);
    classes.setValue(info.typeId + QStringLiteral("/DefaultIcon/."),
                     QStringLiteral("\"") + program + QStringLiteral("\",0"));
    classes.setValue(info.typeId + QStringLiteral("/shell/open/command/."),
                     QStringLiteral("\"") + program + QStringLiteral("\" \"%1\""));
    classes.sync();
    return classes.status() == QSettings::NoError;
#else
    const QString mime = MimeTypeName(info);
    const QString mimeXml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"") +
        XmlEscaped(mime) + QStringLiteral("\">\n    <comment>") + XmlEscaped(info.description) +
        QStringLiteral("</comment>\n    <glob pattern=\"*.") + XmlEscaped(info.extension) +
        QStringLiteral("\"/>\n  </mime-type>\n</mime-info>\n");
    const QString entry =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Tallyrex\nComment=") +
        info.description + QStringLiteral("\nExec=") + DesktopQuoted(info.programPath) +
        QStringLiteral(" %f\nMimeType=") + mime +
        QStringLiteral(";\nNoDisplay=true\nTerminal=false\n");

    const QString mimePath = MimePackagePath(info);
    const QString entryPath = DesktopEntryPath(info);
    bool ok = MakeFolderPath(QFileInfo(mimePath).absolutePath()) &&
              MakeFolderPath(QFileInfo(entryPath).absolutePath());
    ok = ok && WriteFileAtomic(mimePath, mimeXml.toUtf8());
    ok = ok && WriteFileAtomic(entryPath, entry.toUtf8());
    if (ok) {
        RefreshCache(QStringLiteral("update-mime-database"), DataHome() + QStringLiteral("/mime"));
        RefreshCache(QStringLiteral("update-desktop-database"),
                     DataHome() + QStringLiteral("/applications"));
    }
    return ok;
#endif
}

} // namespace platform
