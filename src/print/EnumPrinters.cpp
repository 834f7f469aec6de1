#include "print/EnumPrinters.h"

#include "platform/Profile.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

// Developer diagnostics; enable with QT_LOGGING_RULES="panelwright.printers.debug=true".
Q_LOGGING_CATEGORY(lcPrinters, "panelwright.printers", QtInfoMsg)

namespace {

const QString kError = QStringLiteral("Error");
const QString kSpoolerDriver = QStringLiteral("winspool");

QString EntryAt(const QStringList& list, int index) {
    if (index < 0 || index >= list.size())
        return kError;
    return list.at(index);
}

QString ProfileKey(const QString& key) {
    return platform::profile_keys::kPrinterSection + QLatin1Char('/') + key;
}

} // namespace

PrinterChoice DefaultPrinterChoice() {
    PrinterChoice choice;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return choice;
    choice.printerName = info.printerName();
    choice.driverName = kSpoolerDriver;
    choice.portName = info.printerName();
    choice.orientation = 1;
    choice.valid = true;
    return choice;
}

PrinterChoice StartupPrinterChoice(CEnumPrinters& printers) {
    PrinterChoice choice = DefaultPrinterChoice();
    printers.RestorePrinterSettings(choice);
    return choice;
}

void ApplyPrinterChoice(const PrinterChoice& choice, QPrinter& printer) {
    if (!choice.valid)
        return;
    printer.setPrinterName(choice.printerName);
    printer.setPageOrientation(choice.orientation == 2 ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
}

CEnumPrinters::CEnumPrinters() {
    EnumeratePrinters();
}

QString CEnumPrinters::GetPrinterName(int index) const {
    return EntryAt(m_names, index);
}

QString CEnumPrinters::GetPrinterLocation(int index) const {
    return EntryAt(m_locations, index);
}

QString CEnumPrinters::GetPrinterShareName(int index) const {
    return EntryAt(m_shareNames, index);
}

QString CEnumPrinters::GetPrinterPort(int index) const {
    return EntryAt(m_ports, index);
}

void CEnumPrinters::EnumeratePrinters() {
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    qCDebug(lcPrinters).noquote() << QStringLiteral("Found %1 printers").arg(printers.size());
    int number = 0;
    for (const QPrinterInfo& info : printers) {
        m_names.append(info.printerName());
        m_shareNames.append(QString());
        m_locations.append(info.location());
        m_ports.append(info.printerName());
        ++m_count;
        ++number;
        qCDebug(lcPrinters).noquote() << QStringLiteral("%1 %2 %3 %4 %5")
                                  .arg(number)
                                  .arg(m_names.last(), m_shareNames.last(), m_locations.last(),
                                       m_ports.last());
    }
}

bool CEnumPrinters::SetNewPrinter(PrinterChoice& choice, const QString& printerName,
                                  const QString& driverName, const QString& portName) {
    DumpPrinterHandles(choice);
    if (printerName.isEmpty() || QPrinterInfo::printerInfo(printerName).isNull())
        return false;
    // A new printer starts in its driver's default orientation.
    choice.printerName = printerName;
    choice.driverName = driverName;
    choice.portName = portName;
    choice.orientation = 1;
    choice.valid = true;
    DumpPrinterHandles(choice);
    return true;
}

bool CEnumPrinters::SelectPrinter(PrinterChoice& choice, int index) {
    return SetNewPrinter(choice, GetPrinterName(index), kSpoolerDriver, GetPrinterPort(index));
}

bool CEnumPrinters::SetOrientation(PrinterChoice& choice, int orientation) {
    if (!choice.valid || (orientation != 1 && orientation != 2))
        return false;
    choice.orientation = orientation;
    return true;
}

bool CEnumPrinters::SavePrinterSettings(const PrinterChoice& choice) {
    if (!choice.valid)
        return false;
    using namespace platform::profile_keys;
    auto profile = platform::OpenProfile();
    profile->setValue(ProfileKey(kPrinterName), choice.printerName);
    profile->setValue(ProfileKey(kSpooler), choice.driverName);
    profile->setValue(ProfileKey(kPort), choice.portName);
    profile->setValue(ProfileKey(kLandscape), choice.orientation);
    profile->sync();
    return profile->status() == QSettings::NoError;
}

bool CEnumPrinters::RestorePrinterSettings(PrinterChoice& choice) {
    using namespace platform::profile_keys;
    auto profile = platform::OpenProfile();
    const QString name = profile->value(ProfileKey(kPrinterName)).toString();
    const QString spooler = profile->value(ProfileKey(kSpooler)).toString();
    const QString port = profile->value(ProfileKey(kPort)).toString();
    bool isNumber = false;
    int orientation = profile->value(ProfileKey(kLandscape), 1).toInt(&isNumber);
    if (!isNumber)
        orientation = 1;
    if (name.isEmpty() || spooler.isEmpty() || port.isEmpty())
        return false;
    // A printer that is gone leaves the current choice as it is.
    if (!SetNewPrinter(choice, name, spooler, port))
        return false;
    SetOrientation(choice, orientation);
    return true;
}

void CEnumPrinters::DumpPrinterHandles(const PrinterChoice& choice) const {
    qCDebug(lcPrinters).noquote() << QStringLiteral(
        "===================Dumping Print Object handles==============");
    if (!choice.valid) {
        qCDebug(lcPrinters).noquote() << QStringLiteral("hDevMode             : INVALID_HANDLE_VALUE");
        qCDebug(lcPrinters).noquote() << QStringLiteral("hDevNames            : INVALID_HANDLE_VALUE");
    } else {
        // The offsets are those of the settings block the choice stands for.
        const qsizetype driverLength = choice.driverName.size();
        const qsizetype deviceLength = choice.printerName.size();
        qCDebug(lcPrinters).noquote() << QStringLiteral("------hDevMode---------------------------");
        qCDebug(lcPrinters).noquote() << QStringLiteral("dmDeviceName         : %1").arg(choice.printerName);
        qCDebug(lcPrinters).noquote() << QStringLiteral("dmOrientation        : %1").arg(choice.orientation);
        qCDebug(lcPrinters).noquote() << QStringLiteral("------hDevNames--------------------------");
        qCDebug(lcPrinters).noquote() << QStringLiteral("wDriverOffset        : 8");
        qCDebug(lcPrinters).noquote() << QStringLiteral("wDeviceOffset        : %1").arg(driverLength + 9);
        qCDebug(lcPrinters).noquote()
            << QStringLiteral("wOutputOffset        : %1").arg(driverLength + deviceLength + 10);
        qCDebug(lcPrinters).noquote() << QStringLiteral("wDefault             : 0");
        qCDebug(lcPrinters).noquote() << QStringLiteral("Driver               : %1").arg(choice.driverName);
        qCDebug(lcPrinters).noquote() << QStringLiteral("Device               : %1").arg(choice.printerName);
        qCDebug(lcPrinters).noquote() << QStringLiteral("Output               : %1").arg(choice.portName);
    }
    qCDebug(lcPrinters).noquote() << QStringLiteral(
        "===================Dump Complete=============================");
}
