#include "app/Panelwright.h"

#include "app/AboutDlg.h"
#include "document/FormTables.h"
#include "app/MainFrm.h"
#include "document/PanelwrightDoc.h"
#include "document/Registry.h"
#include "controls/GdiObjectCache.h"
#include "dialogkit/FieldStartRule.h"
#include "dialogkit/WheelGuard.h"
#include "platform/FileFailure.h"
#include "formview/FormOptions.h"
#include "platform/Profile.h"
#include "printoptions/PrintService.h"

#include <QGuiApplication>
#include <QScreen>
#include <QPrinterInfo>

namespace {
CPanelwrightApp* g_app = nullptr;
constexpr int kRecentFileCount = 4;
} // namespace

CPanelwrightApp* GetApp() { return g_app; }

CPanelwrightApp::CPanelwrightApp() { g_app = this; }

CPanelwrightApp::~CPanelwrightApp() {
    m_frame.reset();
    m_document.reset();
    if (g_app == this)
        g_app = nullptr;
}

bool CPanelwrightApp::InitInstance(const QStringList& arguments) {
    // The user changes values, nothing else does: a wheel turn over a list or a spin box the
    // user has not given the focus scrolls the window instead.
    InstallWheelGuard(QCoreApplication::instance());
    // A long value left or loaded shows from its first character, in the views as in dialogs.
    InstallFieldStartRule(QCoreApplication::instance());
    // A save past a file size limit then says so and keeps the document open.
    platform::KeepRunningPastFileSizeLimits();
    g_gdiObjectCache = new CGdiObjectCache;
    for (int f = 0; f < kFormCount; ++f)
        g_formViewNeedsSetup[f] = 1;
    m_printer = StartupPrinterChoice(m_printers);
    // Print and preview start from the saved printer.
    CPrintService::Instance().UsePrinterChoice(m_printer);

    if (!RegisterShellTypesOnce(arguments))
        return false;

    m_document = std::make_unique<CPanelwrightDoc>();
    m_document->OnNewDocument();
    m_frame = std::make_unique<CMainFrame>(*m_document);
    if (!m_frame->Create())
        return false;
    m_document->InitialUpdateAllViews();

    // A document path anywhere after the program path opens that document.
    for (const QString& argument : arguments.mid(1)) {
        const bool isSwitch = (argument.startsWith(QLatin1Char('/')) &&
                               argument.indexOf(QLatin1Char('/'), 1) < 0 &&
                               !argument.contains(QLatin1Char('.'))) ||
                              argument.startsWith(QLatin1Char('-'));
        if (isSwitch)
            continue;
        m_frame->OnFileOpen(argument);
        break;
    }
    // Without a window manager a maximise request is ignored: fill the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_frame->setGeometry(screen->availableGeometry());
    m_frame->showMaximized();
    return true;
}

int CPanelwrightApp::ExitInstance() {
    delete g_gdiObjectCache;
    g_gdiObjectCache = nullptr;
    return 0;
}

void CPanelwrightApp::OnAppAbout() {
    CAboutDlg dialog(m_frame.get());
    dialog.exec();
}

void CPanelwrightApp::OnFilePrintSetup() {
    CPrintService::Instance().PrintSetup(m_printers, m_printer, m_frame.get());
}

QString CPanelwrightApp::GetDefaultPrinterName() const {
    if (m_printer.valid && !m_printer.printerName.isEmpty())
        return m_printer.printerName;
    const QString system = QPrinterInfo::defaultPrinter().printerName();
    return system.isEmpty() ? QStringLiteral("Failed") : system;
}

bool CPanelwrightApp::SelectPrinter(int index) { return m_printers.SelectPrinter(m_printer, index); }

void CPanelwrightApp::AddToRecentFileList(const QString& path) {
    QStringList files = GetRecentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFileCount)
        files.removeLast();
    auto profile = platform::OpenProfile();
    profile->beginGroup(platform::profile_keys::kRecentFileSection);
    profile->remove(QString());
    for (int i = 0; i < files.size(); ++i)
        profile->setValue(QStringLiteral("File%1").arg(i + 1), files[i]);
    profile->endGroup();
}

QStringList CPanelwrightApp::GetRecentFiles() const {
    QStringList files;
    auto profile = platform::OpenProfile();
    profile->beginGroup(platform::profile_keys::kRecentFileSection);
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString file = profile->value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}
