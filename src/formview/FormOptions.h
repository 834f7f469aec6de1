#pragma once

#include "app/PanelwrightDoc.h"
#include "app/RecordTable.h"

#include <QWidget>

class QPushButton;
class CViewData;

// One-time control set-up flags of the form views, one per form index.
extern int g_formViewNeedsSetup[29];

// The base of every view of the main window: the welcome view, Form 1096 and every record
// view. Views are created once by the main frame and keep their state while hidden.
class CFormOptions : public QWidget, public CDocumentView {
    Q_OBJECT
public:
    explicit CFormOptions(int viewNumber, QWidget* parent = nullptr);
    ~CFormOptions() override;

    int GetViewNumber() const { return m_viewNumber; }
    // The form index of the view's record store, -1 for the welcome view.
    int GetFormIndex() const { return m_formIndex; }

    // Called after every new document and every open (successful or not); loads the view's
    // records by default.
    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;

    // Routed commands: true when the view handled the command.
    virtual bool OnCommand(int id);
    // Whether a routed command is enabled; `handled` false means the view has no handler.
    virtual bool IsCommandEnabled(int id, bool* handled) const;

    // Record transfer between a table and a store, from a running item index.
    static void LoadRecords(const CViewData& store, int& index, RecordTable& table);
    static void StoreRecords(CViewData& store, int& index, const RecordTable& table, int columns);
    // The store of a form index in the open document; null when there is none.
    static CViewData* GetViewData(int formIndex);

    // Button styling shared by the views.
    void StyleListButton(QPushButton* button, const QString& tip);
    // "complete" or "incomplete" (exact case); any other status changes nothing.
    void SetStatusButton(QPushButton* button, const QString& status, const QString& caption);

protected:
    // Edit commands on the focused text field.
    void OnEditUndo();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditClear();

private:
    int m_viewNumber;
    int m_formIndex;
};

// The page shown for a form whose record view is not built yet: it keeps the form's records
// exactly as the document holds them, so opening and saving a document loses nothing.
class CFormPlaceholderView final : public CFormOptions {
    Q_OBJECT
public:
    CFormPlaceholderView(int viewNumber, QWidget* parent = nullptr);
    void OnUpdate(int hint) override;
    QString CheckCanStore() const override;
    const RecordTable& GetRecords() const { return m_records; }

private:
    RecordTable m_records;
};
