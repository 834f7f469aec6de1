#pragma once

#include "print/EnumPrinters.h"

#include <QString>
#include <QStringList>

#include <memory>

class CMainFrame;
class CPanelwrightDoc;

// The application object: prepares the process, opens the main window with the document and
// tears the process state down at exit.
class CPanelwrightApp final {
public:
    CPanelwrightApp();
    ~CPanelwrightApp();
    CPanelwrightApp(const CPanelwrightApp&) = delete;
    CPanelwrightApp& operator=(const CPanelwrightApp&) = delete;

    // True when the main window is up and the event loop is to run; false to end at once
    // ("/registertypes", or a main window that could not be created).
    bool InitInstance(const QStringList& arguments);
    int ExitInstance();

    void OnAppAbout();
    void OnFilePrintSetup();
    // The application printer's name; "Failed" when there is no printer.
    QString GetDefaultPrinterName() const;
    bool SelectPrinter(int index);

    CEnumPrinters& GetPrinters() { return m_printers; }
    PrinterChoice& GetPrinterChoice() { return m_printer; }
    CMainFrame* GetMainFrame() const { return m_frame.get(); }
    CPanelwrightDoc* GetDocument() const { return m_document.get(); }

    // The four most recent documents, newest first.
    void AddToRecentFileList(const QString& path);
    QStringList GetRecentFiles() const;

private:
    CEnumPrinters m_printers;
    PrinterChoice m_printer;
    std::unique_ptr<CPanelwrightDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
};

// The running application object; null outside a run.
CPanelwrightApp* GetApp();
