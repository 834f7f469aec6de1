#pragma once

#include <QMainWindow>

#include <functional>
#include <map>

class CFormOptions;
class CPanelwrightDoc;
class QAction;
class QStackedWidget;
class QToolBar;

// The single main window: menus, the two toolbars and one view at a time out of the set it
// creates once (the welcome view and one view per form).
class CMainFrame final : public QMainWindow {
    Q_OBJECT
public:
    // Creates the form view of a view number; the record-view layer installs one, and until
    // then each form gets a page that keeps its records untouched.
    using ViewFactory = std::function<CFormOptions*(int viewNumber, QWidget* parent)>;
    static void SetFormViewFactory(ViewFactory factory);

    explicit CMainFrame(CPanelwrightDoc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Builds the menus, toolbars and every view; false when a view cannot be created.
    bool Create();
    bool OnCreateClient();
    bool AddFormView(int viewNumber);
    void SwitchToView(int viewNumber);
    int GetCurrentViewNumber() const { return m_currentView; }
    QString GetCurrentFormName() const;
    CFormOptions* GetView(int viewNumber) const;
    // The view that receives routed commands: the one on screen.
    CFormOptions* GetActiveView() const { return GetView(m_currentView); }

    // Runs a command as if chosen from the menu, toolbar or keyboard.
    void OnCommand(int id);
    bool IsCommandEnabled(int id) const;
    QAction* FindAction(int id) const;
    void UpdateCommandStates();

    // File commands. Each asks to save unsaved changes first where it replaces the document.
    bool OnFileNew();
    bool OnFileOpen(const QString& path = QString());
    bool OnFileSave();
    bool OnFileSaveAs(const QString& path = QString());
    // Asks whether to save unsaved changes: false when the user cancels or the save fails.
    bool SaveModified();
    void UpdateTitle();
    // Where Open and Save As start: the folder of the last document opened or saved (kept in
    // the profile across runs), else the user's documents folder, else the home folder.
    QString FileDialogFolder() const;

    CPanelwrightDoc& GetDocument() { return m_document; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void CreateToolbars();
    QAction* MakeAction(int id, const QString& text);
    void OnNextPrevForm(int id);
    void RememberDocumentFolder(const QString& path);

    CPanelwrightDoc& m_document;
    QStackedWidget* m_stack = nullptr;
    std::map<int, CFormOptions*> m_views;
    std::map<int, QAction*> m_actions;
    int m_currentView = 10;
    // Application-wide signals reach this window only while it is whole.
    QMetaObject::Connection m_focusConnection;
};

// The main window of the running program; null when there is none.
CMainFrame* GetMainFrame();
