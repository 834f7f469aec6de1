#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>
#include <QString>

#include <memory>

namespace platform {

// Closes a profile: its changes are saved, and when the disk refused them the user is told once
// in the run, with the cause; the settings file saved before stays whole.
class ProfileCloser {
public:
    ProfileCloser() = default;
    ProfileCloser(int refusalsAtOpen, bool openedClean)
        : m_refusalsAtOpen(refusalsAtOpen), m_openedClean(openedClean) {}
    void operator()(QSettings* settings) const;

private:
    int m_refusalsAtOpen = 0;
    bool m_openedClean = true;
};
using ProfileHandle = std::unique_ptr<QSettings, ProfileCloser>;

// The application's profile: recent files, printer choice, preview pages and the
// shell-registration marker. Organisation "Osrand", application "Tallyrex"; where the system's
// own settings are an INI file (~/.config/Osrand/Tallyrex.conf), the same file in the same
// layout, written so that a disk that refuses keeps the older file.
ProfileHandle OpenProfile();

// The settings file's text in the layout of Qt's own INI files, and back; the profile is read
// and written through these. Reading keeps every key it can, as Qt's own reader does.
QByteArray ProfileFileText(const QSettings::SettingsMap& values);
void ReadProfileFileText(QByteArrayView text, QSettings::SettingsMap& values);

// How many times this run has parsed the settings file; a file read again unchanged is not
// parsed again. For tests.
int ProfileFileParses();

// Forgets that the user was told of a refused save, so a new run tells again.
void ForgetToldProfileRefusal();

// Typed keys of the profile.
namespace profile_keys {
inline const QString kRecentFileSection = QStringLiteral("Recent File List");
inline const QString kPrinterSection = QStringLiteral("PrinterConfig");
inline const QString kPrinterName = QStringLiteral("PrinterName");
inline const QString kSpooler = QStringLiteral("Spooler");
inline const QString kPort = QStringLiteral("Port");
inline const QString kLandscape = QStringLiteral("Landscape");
inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kPreviewPages = QStringLiteral("PreviewPages");
// The folder of the last document opened or saved, where Open and Save As start.
inline const QString kDocumentFolder = QStringLiteral("DocumentFolder");
// The per-share decimals last chosen in an import dialog, for imports without one (drops).
inline const QString kImportSection = QStringLiteral("Import");
inline const QString kBox3Decimals = QStringLiteral("Box3Decimals");
inline const QString kBox4Decimals = QStringLiteral("Box4Decimals");
// The folder of the last workbook chosen in an import dialog, where Browse starts.
inline const QString kLastFolder = QStringLiteral("LastFolder");
} // namespace profile_keys

} // namespace platform
