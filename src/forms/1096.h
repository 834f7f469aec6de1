#pragma once

#include "formview/FormOptions.h"

#include <array>

class CPicturePanel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The Form 1096 view: edit fields, a state list and check boxes laid over the face of the
// form. Its 50 values live in the document's store 0; the filer block, the contact fields,
// the title and the date also live in seven files beside the program, written by the Save
// buttons and read once per run.
class C1096 final : public CFormOptions {
    Q_OBJECT

public:
    static constexpr int kViewNumber = 11;
    static constexpr int kItemCount = 50;
    static constexpr int kStateComboId = 2845;
    static constexpr int kTitleEditId = 2652;
    static constexpr int kDateEditId = 2653;
    // Save buttons.
    static constexpr int kSaveFilerId = 3418;
    static constexpr int kSaveContactId = 3414;
    static constexpr int kSavePhoneId = 3416;
    static constexpr int kSaveEmailId = 3415;
    static constexpr int kSaveFaxId = 3417;
    static constexpr int kSaveTitleId = 3412;
    static constexpr int kSaveDateId = 3413;

    explicit C1096(QWidget* parent = nullptr);
    ~C1096() override;

    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;
    bool OnCommand(int id) override;
    bool IsCommandEnabled(int id, bool* handled) const override;
    // A box holding a character the document cannot hold keeps the document from being saved.
    QString CheckCanStore() const override;

    void LoadFromDocument();
    void StoreInDocument();
    void LoadFieldFiles();
    void ResetFromFieldFiles();

    void OnSaveFiler();
    void OnSaveContact();
    void OnSavePhone();
    void OnSaveEmail();
    void OnSaveFax();
    void OnSaveTitle();
    void OnSaveDate();
    // The printed Form 1096 shows what the view shows: the view is stored first.
    void OnFilePrint();
    void OnFilePrintPreview();

    // A control by its id: the edits, the state list, the check boxes and the Save buttons.
    QWidget* GetControl(int id) const;
    // The face of Form 1096 with the controls on its boxes.
    CPicturePanel* Face() const { return m_face; }

private:
    void CreateControls();
    void TransferItems(bool store);
    void SaveOneLine(int editId, const char* fileName);
    void MarkModified();

    // In store order: items 0-2 edits, 3 the state list, 4-13 edits, 14-49 check boxes.
    std::array<QWidget*, kItemCount> m_items{};
    CPicturePanel* m_face = nullptr;
    QComboBox* m_stateCombo = nullptr;
    QLineEdit* m_titleEdit = nullptr;
    QLineEdit* m_dateEdit = nullptr;
};
