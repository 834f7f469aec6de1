#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace platform {

// The application's profile: recent files, printer choice, preview pages and the
// shell-registration marker. Organisation "Osrand", application "Tallyrex".
std::unique_ptr<QSettings> OpenProfile();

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
