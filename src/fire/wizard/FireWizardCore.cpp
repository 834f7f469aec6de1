#include "fire/wizard/FireWizardCore.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/StoreRecords.h"
#include "document/ViewData.h"
#include "entry/RecordLayout.h"
#include "fire/FireFormat.h"
#include "fire/FireForms.h"
#include "fire/FireStates.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <utility>

namespace {

// The stored state index of WISCONSIN.
const char* const kWisconsinIndex = "56";

} // namespace

CFireWizardCore::CFireWizardCore(const FireWizardForm& form, QString countText)
    : m_form(form), m_countText(std::move(countText)) {
    if (const CViewData* store = GetFormViewData(form.formId)) {
        // The list steps by the column count the store holds.
        const StoreRecords records(store, GetStoreColumnCount(*store));
        const int rows = records.RowCount();
        m_rows.reserve(static_cast<size_t>(std::max(rows, 0)));
        for (int r = 0; r < rows; ++r)
            m_rows.push_back({std::string(), records.Cell(r, form.payerField),
                              records.Cell(r, form.recipientField)});
        if (const layout::FormLayout* recordLayout = layout::GetFormLayout(form.formId))
            m_voidRows = layout::MarkedVoidRows(recordLayout->roles, records);
        // The file leaves these out: the list says which they are.
        for (const int row : m_voidRows) {
            std::string& recipient = m_rows[static_cast<size_t>(row)].recipient;
            recipient = layout::VoidMarkedName(recipient);
        }
    }
    m_choices.transmitter = LoadTransmitterData();
    m_savedPaymentYear = m_choices.transmitter.paymentYear;
    m_choices.transmitter.paymentYear = ProposedPaymentYear(m_choices.transmitter);
    if (form.restoresCfsfChoice)
        m_choices.combinedFiling = ReadCfsfChoice();
    if (form.statesReporting)
        FillReportingStates();
    SetOutputPath(ProposeOutputPath());
}

QString CFireWizardCore::GetFormName() const {
    return QString::fromLatin1(m_form.formName);
}

bool CFireWizardCore::CanWrite() const {
    return FindFireForm(m_form.formId) != nullptr;
}

int CFireWizardCore::FiledCount() const {
    return static_cast<int>(m_rows.size() - m_voidRows.size());
}

bool CFireWizardCore::IsFiled(int row) const {
    return !std::binary_search(m_voidRows.begin(), m_voidRows.end(), row);
}

QString CFireWizardCore::RecipientCountText() const {
    return QString::number(FiledCount());
}

int CFireWizardCore::CountWisconsinPayees() const {
    const layout::FormLayout* recordLayout = layout::GetFormLayout(m_form.formId);
    if (!m_form.wisconsin || !recordLayout)
        return 0;
    const StoreRecords records = StoreRecords::OfForm(m_form.formId);
    const int state = recordLayout->roles.recipientState;
    int count = 0;
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r)
        if (IsFiled(r) && records.Cell(r, state) == kWisconsinIndex)
            ++count;
    return count;
}

IlFlAlPayees CFireWizardCore::CountIlFlAlPayees() const {
    IlFlAlPayees counts;
    const layout::FormLayout* recordLayout = layout::GetFormLayout(m_form.formId);
    if (!m_form.stateProgramQuestions || !recordLayout)
        return counts;
    const StoreRecords records = StoreRecords::OfForm(m_form.formId);
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        if (!IsFiled(r))
            continue;
        const std::string state =
            GetStateAbbrevFromIndexText(records.Cell(r, recordLayout->roles.recipientState));
        counts.illinois += state == "IL";
        counts.florida += state == "FL";
        counts.alabama += state == "AL";
    }
    return counts;
}

void CFireWizardCore::FillReportingStates() {
    m_reportingStates = ReadStatesReportingList();
}

QString CFireWizardCore::ProposeOutputPath() const {
    // The name tells the file's first payer and the records it holds.
    int first = 0;
    while (first < static_cast<int>(m_rows.size()) && !IsFiled(first))
        ++first;
    const std::string payer = StoreRecords::OfForm(m_form.formId).Cell(first, m_form.payerField);
    return platform::JoinPath(platform::FireRootPath(),
                              MakeFireFileName(payer, GetFormName(), FiledCount()));
}

void CFireWizardCore::SetOutputPath(const QString& path) {
    m_choices.outputPath = path.trimmed().isEmpty() ? DefaultFireFilePath(GetFormName()) : path;
}

void CFireWizardCore::SelectCombinedFiling() {
    if (m_form.combinedFiling)
        m_choices.combinedFiling = 1;
}

FireOptions CFireWizardCore::BuildOptions() const {
    const TransmitterData& t = m_choices.transmitter;
    FireOptions o;
    o.paymentYear = t.paymentYear;
    o.priorYear = m_choices.priorYear;
    o.testFile = t.testFile;
    o.foreignEntity = t.foreignEntity;
    o.lastFiling = m_choices.lastFiling;
    o.fileType = m_choices.fileType;
    o.combinedFiling = m_form.combinedFiling ? m_choices.combinedFiling : 0;
    o.wisconsin = m_form.wisconsin ? m_choices.wisconsin : 0;
    o.transmitter = {t.ein,         t.tcc,
                     t.name,        t.nameContinuation,
                     t.companyName, t.companyContinuation,
                     t.address,     t.city,
                     t.state,       t.zip,
                     t.contactName, t.contactPhone,
                     t.contactEmail};
    if (m_form.combinedFiling)
        o.reportingStates = m_reportingStates;
    o.recordCount = static_cast<int>(m_rows.size());
    o.outputPath = m_choices.outputPath;
    return o;
}

QString NoRecordsToFileMessage() {
    return QStringLiteral("There are no records, so no electronic file was written. Add or "
                          "import records first, then create the file.");
}

QString AllRecordsVoidMessage() {
    return QStringLiteral("Every record is marked void, so no electronic file was written.");
}

QString CFireWizardCore::NothingToFileMessage() const {
    if (m_rows.empty())
        return NoRecordsToFileMessage();
    return FiledCount() == 0 ? AllRecordsVoidMessage() : QString();
}

FireWizardWriteResult CFireWizardCore::WriteFireFile() {
    FireWizardWriteResult result;
    if (TransmitterStatusOf(m_choices.transmitter) != kStatusComplete) {
        result.message = QStringLiteral("The transmitter information is incomplete, so no "
                                        "electronic file was written.\r\n") +
                         ListTransmitterProblems(m_choices.transmitter);
        return result;
    }
    // A file of no payers is one the IRS rejects: write none.
    if (const QString nothing = NothingToFileMessage(); !nothing.isEmpty()) {
        result.message = nothing;
        return result;
    }
    const FireFormDescriptor* descriptor = FindFireForm(m_form.formId);
    if (!descriptor) {
        result.message = QStringLiteral("The electronic file of Form %1 cannot be written by this "
                                        "version of the program.")
                             .arg(QString::fromLatin1(::GetFormName(m_form.formId)));
        return result;
    }
    const FireWriteResult written = ::WriteFireFile(*descriptor, BuildOptions());
    result.path = written.path;
    if (!written.ok) {
        result.message = written.error;
        return result;
    }
    result.written = true;
    result.voidRecords = written.voidRecords;
    result.notice = written.notice;
    m_choices.outputPath = written.path;
    m_paymentYear = QString::fromStdString(written.paymentYear);
    m_lastIssues = written.issues;
    m_lastReview = written.review;
    return result;
}

int ProposedPaymentYear(const TransmitterData& transmitter) {
    // The year the filer last chose, for any output of this run or with the transmitter data.
    if (const int chosen = NewestTaxYear() - DefaultTaxYear();
        chosen >= 0 && chosen < kPaymentYearChoices)
        return chosen;
    return transmitter.paymentYear;
}

std::string UnattendedPaymentYearText() {
    return GetPaymentYearText(ProposedPaymentYear(LoadTransmitterData()));
}

FireOneStepResult WriteFireFileUnattended(FormId formId, const QString& path) {
    FireOneStepResult result;
    const FireWizardForm* form = FindFireWizardForm(formId);
    if (!form) {
        platform::Ui().ShowMessage(QStringLiteral("Error creating Dialog"), QString(),
                                   platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return result;
    }
    result.created = true;
    CFireWizardCore wizard(*form, QString());
    wizard.SetOutputPath(path);
    wizard.SelectCombinedFiling();
    const FireWizardWriteResult written = wizard.WriteFireFile();
    result.written = written.written;
    result.path = written.path;
    result.paymentYear = wizard.GetPaymentYear();
    result.message = written.message;
    result.issues = wizard.LastIssues();
    result.review = wizard.LastReview();
    result.voidRecords = written.voidRecords;
    return result;
}
