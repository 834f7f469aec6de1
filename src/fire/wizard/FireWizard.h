#pragma once

#include "dialogkit/BaseDialog.h"
#include "fire/wizard/FireWizardCore.h"
#include "fire/wizard/TransmitterControls.h"

#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableView;
class QVBoxLayout;
class CFireRecordListModel;

// The FIRE wizard of every form: the transmitter data, the form's records, the output path,
// "Create && Review" and "Proceed to Transmit". What differs per form comes from its row of
// the wizard table. The controls are built only when the window is shown (or a test asks for
// them); until then SetOutputPath, SelectCombinedFiling, WriteFireFile and GetPaymentYear work
// on the wizard's data alone, as the one-step run needs.
class CFireWizard : public CBaseDialogEfile {
    Q_OBJECT
public:
    CFireWizard(const FireWizardForm& form, QWidget* parent = nullptr,
                const QString& countText = QString());
    ~CFireWizard() override;

    QString GetFormName() const { return m_core.GetFormName(); }
    FormId GetFormId() const { return m_core.GetFormId(); }
    const FireWizardForm& Form() const { return m_core.Form(); }
    CFireWizardCore& Core() { return m_core; }

    // The unattended operations.
    void SetOutputPath(const QString& path);
    void SelectCombinedFiling();
    FireWizardWriteResult WriteFireFile();
    QString GetPaymentYear() const { return m_core.GetPaymentYear(); }
    bool HasControls() const { return m_built; }

    // The command handlers. Save tells the user when the file could not be written, and refuses
    // a text the file cannot hold, as Create & Review, Proceed and closing do.
    bool OnSaveTransmitter();
    void OnCreateAndReview();
    void OnProceedToTransmit();
    void OnViewFiles();
    void OnSaveCfsf();
    void OnStatesReporting();
    void UpdateCreateButton();

    // Builds and fills the controls once; the window need not be shown.
    void EnsureControls();
    const TransmitterControls& Transmitter();
    QLineEdit* OutputPathEdit();
    QComboBox* LastFilingCombo();
    QComboBox* CombinedFilingCombo();
    QComboBox* WisconsinCombo();
    QLineEdit* WisconsinPayeesEdit();
    // 1099-K: the state-program questions (Illinois, Florida, Alabama) and their payee counts.
    QComboBox* StateProgramCombo(int id);
    QLineEdit* StatePayeesEdit(int id);
    QListWidget* ReportingStatesList();
    QTableView* RecordList();
    QLineEdit* PayerCountEdit();
    QLineEdit* RecipientCountEdit();
    QPushButton* CreateButton();
    QPushButton* ProceedButton();
    QPushButton* SaveButton();
    // The writer's options as the controls hold them now.
    FireOptions OptionsFromControls();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    // The transmitter and output-path fields in their own colours, on white.
    void CtlColor(QWidget* control, ControlKind kind) override;
    bool EraseBackground(QPainter& painter) override;

private:
    void BuildControls();
    void LoadControls();
    void StoreControls();
    void OnTransmitterEdited();
    bool SaveTransmitterQuietly();
    // False, once said, where a transmitter box holds a character the file cannot hold.
    bool TransmitterTextsHeld();
    void BuildStateProgramControls(QVBoxLayout* column);
    // Sized to show the contents whole where the screen has room.
    void FitToContents();
    void CountIlFlAlPayees();

    CFireWizardCore m_core;
    bool m_built = false;
    bool m_loading = false;
    // The file this run wrote and reviewed; what "Proceed to Transmit" hands over.
    QString m_reviewedPath;

    TransmitterControls m_transmitter;
    QWidget* m_content = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_pathCaption = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_create = nullptr;
    QPushButton* m_proceed = nullptr;
    QPushButton* m_viewFiles = nullptr;
    QPushButton* m_saveCfsf = nullptr;
    QPushButton* m_statesButton = nullptr;
    QComboBox* m_lastFiling = nullptr;
    QComboBox* m_combinedFiling = nullptr;
    QComboBox* m_wisconsin = nullptr;
    QLineEdit* m_wisconsinPayees = nullptr;
    std::vector<QComboBox*> m_statePrograms;
    std::vector<QLineEdit*> m_statePayees;
    QListWidget* m_reportingStates = nullptr;
    QTableView* m_recordList = nullptr;
    CFireRecordListModel* m_model = nullptr;
    QLineEdit* m_payerCount = nullptr;
    QLineEdit* m_recipientCount = nullptr;
    QLineEdit* m_outputPath = nullptr;
    QLabel* m_filingLink = nullptr;
};
