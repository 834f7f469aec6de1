#pragma once

#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "formdefs/FormId.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QIcon;
class QLabel;
class QPushButton;
class QTableWidget;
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
    // The view's form; none for the welcome view.
    std::optional<FormId> GetForm() const { return m_form; }
    // The store slot of the view's form, -1 for the welcome view.
    int GetFormIndex() const { return m_form ? ToFormIndex(*m_form) : -1; }

    // Called after every new document and every open (successful or not); loads the view's
    // records by default.
    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;

    // Routed commands: true when the view handled the command.
    virtual bool OnCommand(int id);
    // Whether a routed command is enabled; `handled` false means the view has no handler.
    virtual bool IsCommandEnabled(int id, bool* handled) const;

    // Record transfer between a table and a store, from a running item index: the row count,
    // the column count, then the cells row by row. The index ends past what was read or
    // written; items beyond the store read as empty texts and are not written. The caller
    // holds the view's record lock around each call.
    static void LoadRecords(const CViewData& store, int& index, RecordTable& table,
                            int maxColumns);
    static void StoreRecords(CViewData& store, int& index, const RecordTable& table, int columns);
    // The same for the views whose records live in a plain list.
    static void LoadListControl(const CViewData& store, int& index, QTableWidget* list);
    static void StoreListControl(CViewData& store, int& index, const QTableWidget* list,
                                 int columns);

    // One store item per control (the Form 1096 view). Each advances the index by one, also
    // when the item or the control is missing; a missing item is not written.
    static void LoadEditText(const CViewData& store, int& index, QWidget* edit);
    static void LoadCheckBox(const CViewData& store, int& index, QCheckBox* box);
    static void LoadComboBox(const CViewData& store, int& index, QComboBox* combo);
    static void StoreEditText(CViewData& store, int& index, const QWidget* edit);
    static void StoreCheckBox(CViewData& store, int& index, const QCheckBox* box);
    static void StoreComboBox(CViewData& store, int& index, const QComboBox* combo);

    // Row builders: each appends one field text at the end of the row.
    static void AppendText(RecordRow& row, const std::string& text);
    static void AppendInt(RecordRow& row, int value);
    static void AppendIntValue(RecordRow& row, int value);
    // "%i" of the state index of an abbreviation; -2 when it matches none.
    static void AppendStateIndex(RecordRow& row, const std::string& abbreviation);
    // Upper-cased, with "YES" (any case) as "1".
    static void AppendYesFlag(RecordRow& row, const std::string& text);
    static void AppendControlText(RecordRow& row, const QWidget* control);
    static void AppendCheckState(RecordRow& row, const QCheckBox* box);
    static void AppendComboSelection(RecordRow& row, const QComboBox* combo);

    // Characters 0, 2, 4, ... of the text: a duplex selection with one character per record.
    static std::string EverySecondCharacter(const std::string& text);
    // Whether the edit commands act on the widget: a text field.
    static bool IsEditControl(const QWidget* widget);
    // The store of a form index in the open document; null when there is none.
    static CViewData* GetViewData(int formIndex);
    static CViewData* GetViewData(FormId form);

    // Button styling shared by the views.
    void StyleListButton(QPushButton* button, const QString& tip);
    void StyleSaveButton(QPushButton* button);
    void StyleThemedButton(QPushButton* button, const QString& tip, const QIcon& icon);
    // Add, Edit, Delete, Copy, Import, Export, 1096, Payer Totals, Check, Potential Errors
    // (left disabled) and FIRE.
    void StyleRecordButtons(const std::array<QPushButton*, 11>& buttons);
    static void StyleCaptionStatic(QLabel* caption, const QString& text);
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
    std::optional<FormId> m_form;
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
