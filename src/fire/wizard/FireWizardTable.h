#pragma once

#include "document/FunctionsDate.h"
#include "formdefs/FireDescriptor.h"

#include <QString>

// Control ids of the wizard template.
namespace fire_wizard_ids {
constexpr int kPaymentYear = 2617;
constexpr int kPriorYear = 2626;
constexpr int kEin = 2618;
constexpr int kTcc = 2619;
constexpr int kTccLink = 5359;
constexpr int kTestFile = 1004;
constexpr int kFileType = 5418;
constexpr int kForeignEntity = 1013;
constexpr int kName = 2620;
constexpr int kNameContinuation = 1007;
constexpr int kCompanyName = 2621;
constexpr int kCompanyContinuation = 2622;
constexpr int kAddress = 2623;
constexpr int kCity = 1011;
constexpr int kState = 2624;
constexpr int kZip = 1012;
constexpr int kContactName = 1014;
constexpr int kContactPhone = 1015;
constexpr int kContactEmail = 2625;
constexpr int kRecordList = 3590;
constexpr int kLastFiling = 2628;
constexpr int kFilingLink = 5370;
constexpr int kPayerCount = 5413;
constexpr int kRecipientCount = 3592;
constexpr int kProceedToTransmit = 3596;
constexpr int kCombinedFiling = 2627;
constexpr int kSaveCfsf = 5905;
constexpr int kStatesReporting = 4341;
constexpr int kReportingStates = 1016;
constexpr int kWisconsin = 2629;
constexpr int kWisconsinPayees = 5573;
constexpr int kIllinoisProgram = 5728;
constexpr int kFloridaProgram = 2630;
constexpr int kAlabamaProgram = 2631;
constexpr int kIllinoisPayees = 3595;
constexpr int kFloridaPayees = 3597;
constexpr int kAlabamaPayees = 3598;
constexpr int kRequiredEin = 5688;
constexpr int kRequiredTcc = 5689;
constexpr int kProblems = 5884;
constexpr int kStatusButton = 5328;
} // namespace fire_wizard_ids

// The wizard of a form (from its definition), or null when the form is not filed
// electronically.
const FireWizardForm* FindFireWizardForm(FormId form);

// The payment-year choices (kPaymentYearChoices of them), "2025" first.
QString PaymentYearChoice(int selection);
