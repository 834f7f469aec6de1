#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

// The application printer: which printer to print on and in which orientation. The application
// holds one; an invalid choice means the system's default printer.
struct PrinterChoice {
    QString printerName;
    QString driverName; // "winspool" for a printer chosen from the list
    QString portName;
    int orientation = 1; // 1 portrait, 2 landscape
    bool valid = false;
};

// The system's default printer as a choice; invalid when the system has no printer.
PrinterChoice DefaultPrinterChoice();
// The printer choice a start of the program begins with: the one saved by Print Setup when its
// printer still exists, else the system's default printer.
class CEnumPrinters;
PrinterChoice StartupPrinterChoice(CEnumPrinters& printers);
// Points the printer at the choice's printer and orientation; an invalid choice leaves the
// printer as it is.
void ApplyPrinterChoice(const PrinterChoice& choice, QPrinter& printer);

// The printers the system offers, and switching the application printer to one of them.
// Share names are empty where the print system has none; on CUPS the port of a printer is its
// queue name, as CUPS addresses printers by it.
class CEnumPrinters final {
public:
    CEnumPrinters();
    CEnumPrinters(const CEnumPrinters&) = delete;
    CEnumPrinters& operator=(const CEnumPrinters&) = delete;

    int GetPrinterCount() const { return m_count; }
    // The entry of that printer, or "Error" for an index outside the list.
    QString GetPrinterName(int index) const;
    QString GetPrinterLocation(int index) const;
    QString GetPrinterShareName(int index) const;
    QString GetPrinterPort(int index) const;

    // Reads the printer list again, appending to the lists.
    void EnumeratePrinters();

    // False, and the choice unchanged, when the system has no printer of that name.
    bool SetNewPrinter(PrinterChoice& choice, const QString& printerName, const QString& driverName,
                       const QString& portName);
    bool SelectPrinter(PrinterChoice& choice, int index);
    // False for an invalid choice or an orientation other than 1 and 2.
    bool SetOrientation(PrinterChoice& choice, int orientation);
    // Writes the choice to the profile section "PrinterConfig"; false for an invalid choice.
    bool SavePrinterSettings(const PrinterChoice& choice);
    // False, the choice untouched, when the profile lacks the printer name, spooler or port.
    // A saved printer that no longer exists keeps the current printer; the saved orientation
    // is applied to whatever printer is current.
    bool RestorePrinterSettings(PrinterChoice& choice);
    // Diagnostic output of the choice, to the debug output only.
    void DumpPrinterHandles(const PrinterChoice& choice) const;

private:
    int m_count = 0;
    QStringList m_names;
    QStringList m_locations;
    QStringList m_shareNames;
    QStringList m_ports;
};
