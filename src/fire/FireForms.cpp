#include "fire/FireForms.h"

#include "app/FormTables.h"
#include "app/FunctionsCommon.h"
#include "fire/FireFields.h"
#include "fire/FireFormat.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace {

using K = FireFieldKind;

} // namespace

const FireFormDescriptor& FireNecForm() {
    namespace f = fire_fields::nec;
    static const FireFormDescriptor kForm{
        kForm1099NEC,
        "1099-NEC",
        "NEC",
        {{'1', f::kBox1Compensation}, {'3', f::kBox3GoldenParachute}, {'4', f::kBox4FederalTax}},
        f::kAccount,
        f::kPayeeState,
        f::kPayeeZip,
        f::kPayeeTinType,
        true,
        FireStateTotalsReset::PerPayer,
        {
            {547, 547, K::Mark, f::kBox2DirectSales, -1, "", "direct sales indicator"},
            {723, 734, K::Amount, f::kBox5StateTax, -1, "", "state income tax withheld"},
        },
    };
    return kForm;
}

const FireFormDescriptor& Fire1097BtcForm() {
    namespace f = fire_fields::btc;
    static const FireFormDescriptor kForm{
        kForm1097BTC,
        "1097-BTC",
        "1097-BTC",
        {
            {'1', f::kBox1Total},
            {'2', f::kBox5January},
            {'3', f::kBox5January + 1},
            {'4', f::kBox5January + 2},
            {'5', f::kBox5January + 3},
            {'6', f::kBox5January + 4},
            {'7', f::kBox5January + 5},
            {'8', f::kBox5January + 6},
            {'9', f::kBox5January + 7},
            {'A', f::kBox5January + 8},
            {'B', f::kBox5January + 9},
            {'C', f::kBox5January + 10},
            {'D', f::kBox5January + 11},
        },
        -1,
        f::kPayeeState,
        f::kPayeeZip,
        f::kPayeeTinType,
        false,
        FireStateTotalsReset::PerPayer,
        {
            {547, 547, K::TwoMarks, f::kIssuerMark, f::kDistributorMark, "", "issuer indicator"},
            {556, 556, K::TextCut, f::kBox2aCode, -1, "", "code"},
            {560, 598, K::TextCut, f::kBox2bIdentifier, -1, "", "unique identifier"},
            {599, 601, K::TextCut, f::kBox3BondType, -1, "", "bond type"},
        },
    };
    return kForm;
}

const FireFormDescriptor& Fire1098TForm() {
    namespace f = fire_fields::t1098;
    static const FireFormDescriptor kForm{
        kForm1098T,
        "1098-T",
        "1098-T",
        {
            {'1', f::kBox1Payments},
            {'3', f::kBox4PriorYearAdjustments},
            {'4', f::kBox5Scholarships},
            {'5', f::kBox6ScholarshipAdjustments},
            {'7', f::kBox10Reimbursements},
        },
        f::kAccount,
        f::kPayeeState,
        f::kPayeeZip,
        f::kPayeeTinType,
        false,
        FireStateTotalsReset::PerPayer,
        {
            {544, 544, K::Literal, -1, -1, "1", "TIN certification indicator"},
            {547, 547, K::YesNo, f::kBox8HalfTime, -1, "", "half-time student indicator"},
            {548, 548, K::YesNo, f::kBox9Graduate, -1, "", "graduate student indicator"},
            {549, 549, K::YesNo, f::kBox7NextPeriod, -1, "", "academic period indicator"},
        },
    };
    return kForm;
}

const FireFormDescriptor* FindFireForm(int formIndex) {
    for (const FireFormDescriptor* form : {&FireNecForm(), &Fire1097BtcForm(), &Fire1098TForm()})
        if (form->formIndex == formIndex)
            return form;
    return nullptr;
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
    return QString::fromLatin1(m_form.formName);
}

int CFireWriterCore::GetFormIndex() const {
    return m_form.formIndex;
}

void CFireWriterCore::SetOutputPath(const QString& path) {
    m_options.outputPath = path.trimmed().isEmpty() ? DefaultFireFilePath(GetFormName()) : path;
}

QString CFireWriterCore::ProposeOutputPath() const {
    const std::string payer = GetFormStoreText(m_form.formIndex, 2 + fire_fields::kPayerName);
    const CViewData* store = GetFormViewData(m_form.formIndex);
    const int rows = store ? GetStoreRowCount(*store) : 0;
    return platform::JoinPath(platform::FireRootPath(),
                              MakeFireFileName(payer, GetFormName(), rows));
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

CFireNec::CFireNec() : CFireWriterCore(FireNecForm()) {}
CFire1097BTC::CFire1097BTC() : CFireWriterCore(Fire1097BtcForm()) {}
CFire1098T::CFire1098T() : CFireWriterCore(Fire1098TForm()) {}
