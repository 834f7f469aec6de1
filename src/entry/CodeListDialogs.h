#pragma once

#include <QDialog>
#include <QListWidget>
#include <QString>

#include <span>

class QLabel;
class QLineEdit;
class QPushButton;

// The list box of the code dialogs: rows inserted at a position, each with a data value
// (its background colour).
class CMultiLineListBox final : public QListWidget {
    Q_OBJECT

public:
    explicit CMultiLineListBox(QWidget* parent = nullptr);

    void AddItem(const QString& text, unsigned itemData, int position);
    // Rows left, or -1 when there is no such row.
    int RemoveItem(int position);
};

// One row of a code list: the code handed back, the line the list shows and, for the 1099-B
// list, the description handed back with it (CR LF between its lines).
struct CodeListRow {
    const char* code;
    const char* line;
    const char* description;
};

// What one code dialog shows. Sizes and places are in dialog units.
struct CodeListSpec {
    int dialogId;
    const char* caption;
    const char* prompt;
    int listId;
    int width;
    int height;
    int promptRect[4];
    int listRect[4];
    int okRect[4];
    std::span<const CodeListRow> rows;
};

// A list of one box's codes with their meanings; OK hands back the code of the chosen row.
class CCodeListDialog : public QDialog {
    Q_OBJECT

public:
    // The code of the row chosen at OK; empty when none was chosen.
    QString GetCode() const { return m_code; }
    CMultiLineListBox* List() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }

    void accept() override;

protected:
    CCodeListDialog(const CodeListSpec& def, QWidget* parent);

    const CodeListSpec& Spec() const { return m_spec; }
    void SetCode(const QString& code) { m_code = code; }
    // Takes the chosen row at OK.
    virtual void TakeRow(const CodeListRow& row);

private:
    const CodeListSpec& m_spec;
    QString m_code;
    CMultiLineListBox* m_list = nullptr;
    QPushButton* m_ok = nullptr;
};

// "1099-B Applicable check box of Form 8949": codes A, B, D, E and X with a description.
class CHelp1099BCode final : public CCodeListDialog {
    Q_OBJECT

public:
    explicit CHelp1099BCode(QWidget* parent = nullptr);
    QString GetDescription() const { return m_description; }

protected:
    void TakeRow(const CodeListRow& row) override;

private:
    QString m_description;
};

// "1099-R Distribution Codes".
class CHelp1099RCode final : public CCodeListDialog {
    Q_OBJECT

public:
    explicit CHelp1099RCode(QWidget* parent = nullptr);
};

// "1099-SA Distribution Codes".
class CHelp1099SACode final : public CCodeListDialog {
    Q_OBJECT

public:
    explicit CHelp1099SACode(QWidget* parent = nullptr);
};

// "Merchant Category Code": choosing a row shows its four-digit code at once; OK keeps the
// code of the last choice (a code typed into the box is not taken).
class CMerchantCode final : public CCodeListDialog {
    Q_OBJECT

public:
    static constexpr int kCodeEditId = 4902;

    explicit CMerchantCode(QWidget* parent = nullptr);
    QLineEdit* CodeEdit() const { return m_edit; }

    void accept() override;

private:
    void OnSelectCode();

    QLineEdit* m_edit = nullptr;
};

// The 285 rows of the merchant category list, in code order.
std::span<const CodeListRow> MerchantCodeRows();

// Places a control at a rectangle given in dialog units of the "MS Sans Serif" 8 font.
void PlaceInDialogUnits(QWidget* control, int x, int y, int width, int height);
// Gives a dialog laid out in those units a font of that size, so its texts fit their places.
void UseDialogUnitFont(QWidget* dialog);
// Fits a placed static's text into its place: a smaller font where the system's is wider than
// the one the place was made for, a taller place as the last resort.
void FitLabel(QLabel* label);
