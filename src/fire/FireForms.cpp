#include "fire/FireForms.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/StoreRecords.h"
#include "entry/RecordLayout.h"
#include "fire/FireFormat.h"
#include "formdefs/FormDefinition.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

#include <QFileInfo>

const FireFormDescriptor* FindFireForm(FormId form) {
    return GetFormDefinition(form).fire;
}

FireWriteResult WriteFireFileNec(const FireOptions& options) {
    return WriteFireFile(FireNecForm(), options);
}

FireWriteResult WriteFireFile1097Btc(const FireOptions& options) {
    return WriteFireFile(Fire1097BtcForm(), options);
}

FireWriteResult WriteFireFile1098T(const FireOptions& options) {
    return WriteFireFile(Fire1098TForm(), options);
}

CFireWriterCore::CFireWriterCore(const FireFormDescriptor& form) : m_form(form) {}

CFireWriterCore::~CFireWriterCore() = default;

QString CFireWriterCore::GetFormName() const {
    return FireFolderName(m_form);
}

FormId CFireWriterCore::GetFormId() const {
    return m_form.formId;
}

void CFireWriterCore::SetOutputPath(const QString& path) {
    m_options.outputPath = path.trimmed().isEmpty() ? DefaultFireFilePath(GetFormName()) : path;
}

QString CFireWriterCore::ProposeOutputPath() const {
    const layout::FormLayout* recordLayout = layout::GetFormLayout(m_form.formId);
    const StoreRecords records = StoreRecords::OfForm(m_form.formId);
    const std::string payer =
        recordLayout ? records.Cell(0, recordLayout->roles.payerName) : std::string();
    return platform::JoinPath(platform::FireRootPath(),
                              MakeFireFileName(payer, GetFormName(), records.RowCount()));
}

bool CFireWriterCore::WriteFireFile() {
    m_result = ::WriteFireFile(m_form, m_options);
    if (!m_result.ok)
        platform::Ui().ShowMessage(
            QStringLiteral("The electronic file was not written.\n\n%1").arg(m_result.error),
            QStringLiteral("FIRE File"), platform::MessageButtons::Ok,
            platform::MessageIcon::Error);
    return m_result.ok;
}

#define PW_FIRE_WRITER_DEFINITION(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print,      \
                                  ChangeForm, Fire, FireForm, ...)                                 \
    PW_IF_NAMED(FireForm)(const FireFormDescriptor& FireForm() {                                   \
        return *GetFormDefinition(FormId::Id).fire;                                                \
    } CFire##Fire##Writer::CFire##Fire##Writer() : CFireWriterCore(FireForm()) {})
PW_FORM_LIST(PW_FIRE_WRITER_DEFINITION)
#undef PW_FIRE_WRITER_DEFINITION

const FireFormDescriptor& Fire1099KForm() {
    return *GetFormDefinition(FormId::F1099K).fire;
}
CFireKWriter::CFireKWriter() : CFireWriterCore(Fire1099KForm()) {}

QString IllinoisFirePath(const QString& federalPath) {
    const QFileInfo federal(federalPath);
    return platform::JoinPath(federal.absolutePath(),
                              federal.completeBaseName() + QStringLiteral(" Illinois.") +
                                  (federal.suffix().isEmpty() ? QStringLiteral("txt")
                                                              : federal.suffix()));
}

FireWriteResult CFireKWriter::WriteIllinoisFireFile() const {
    FireWriteResult result;
    if (!GetForm().stateFile) {
        result.error = QStringLiteral("This version cannot write a state file for this form.");
        return result;
    }
    FireOptions options = Options();
    options.combinedFiling = 0;
    options.outputPath = IllinoisFirePath(
        options.outputPath.trimmed().isEmpty() ? DefaultFireFilePath(GetFormName())
                                               : options.outputPath.trimmed());
    return ::WriteFireFile(*GetForm().stateFile, options);
}
