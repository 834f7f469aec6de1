#include "FormCopiesSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "formdefs/1097btc/RecordFields1097Btc.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1098c/RecordFields1098C.h"
#include "formdefs/1098f/RecordFields1098F.h"
#include "formdefs/1098t/RecordFields1098T.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099c/RecordFields1099C.h"
#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/1099g/RecordFields1099G.h"
#include "formdefs/face/FaceTypes.h"
#include "pdf/PdfFormFrame.h"
#include "platform/Numbers.h"

namespace pdf_test {

namespace {

namespace l = layout;

// Widths of the electronic file's fields: 40 for a name, street and city line, 20 for an
// account number, 12 digits for an amount.
constexpr const char* kPayerName = "Longest Payer Name Of Forty Characters X";
constexpr const char* kPayerStreet = "4000 Northwest Industrial Parkway Ste 99";
constexpr const char* kPayerCity = "Fort Lauderdale Beach Gardens Heights Xy";
constexpr const char* kRecipientName = "Maximilian Alexander Worthington-Smythe";
constexpr const char* kRecipientStreet = "12345 North Riverside Boulevard Apt 9876";
constexpr const char* kRecipientCity = "Lake Havasu City Springfield Township Xx";
constexpr const char* kAccount = "ACCT-1234567890-XYZ9";
constexpr const char* kDescription = "Parcel 17 of the Riverside subdivision,\r\nlot 42 with the garage and the barn";

} // namespace

const std::vector<FormCopyCase>& FormCopyCases() {
    static const std::vector<FormCopyCase> cases = {
        {"1097-BTC", "1097-BTC", 0.30, 0.24,
         {{l::f1097btc::kBox2a, "C"}, {l::f1097btc::kBox3, "101"},
          {l::f1097btc::kBox2b, "037833100-ACCOUNT-0000000000000000000009"},
          {l::f1097btc::kBox6, "Credit reported for the fourth quarter and the year"}}},
        {"1098", "1098", 0.30, 0.29,
         {{l::f1098::kBox9, "4"}, {l::f1098::kBox10, "Taxes paid 9999999999.99"}}},
        {"1098-C", "1098-C", 0.30, 0.29,
         {{l::f1098c::kBox2a, "999999"}, {l::f1098c::kBox2b, "2024"},
          {l::f1098c::kBox2c, "Mercedes-Benz"}, {l::f1098c::kBox2d, "Sprinter 3500XD"},
          {l::f1098c::kBox3, "WDB9066331S123456789012345"}}},
        {"1098-E", "1098-E", 0.30, 0.29, {}},
        {"1098-F", "1098-F", 0.30, 0.29,
         {{l::f1098f::kBox6, "Superior Court of the County of Los Angeles"},
          {l::f1098f::kBox7, "CV-2025-0001234567"},
          {l::f1098f::kBox8, "State of Illinois v. Longest Payer Name Of Forty Characters"},
          {l::f1098f::kBox9, "ABCDE"}}},
        {"1098-T", "1098-T", 0.30, 0.18, {{l::f1098t::kBox2, ""}}},
        {"A", "1099-A", 0.30, 0.12, {}},
        {"B", "1099-B", 0.30, 0.27,
         {{l::f1099b::kForm8949Code, "A"}, {l::f1099b::kCusip, "037833100"},
          {l::f1099b::kBox1a, "100 sh. Longest Company Name Incorporated"},
          {l::f1099b::kBox14Line1, "IL"}, {l::f1099b::kBox14Line2, "WI"},
          {l::f1099b::kBox15Line1, "IL-123456789"}, {l::f1099b::kBox15Line2, "WI-555555555"}}},
        {"C", "1099-C", 0.30, 0.23, {{l::f1099c::kBox6, "G"}}},
        {"DIV", "1099-DIV", 0.30, 0.13,
         {{l::f1099div::kBox8, "United Kingdom"},
          {l::f1099div::kBox14Line1, "IL"}, {l::f1099div::kBox14Line2, "WI"},
          {l::f1099div::kBox15Line1, "IL-1234567"}, {l::f1099div::kBox15Line2, "WI-7654321"}}},
        {"G", "1099-G", 0.30, 0.23,
         {{l::f1099g::kBox3, "2024"}, {l::f1099g::kBox10aLine1, "IL"},
          {l::f1099g::kBox10aLine2, "WI"}, {l::f1099g::kBox10bLine1, "IL-1234567"},
          {l::f1099g::kBox10bLine2, "WI-7654321"}}},
    };
    return cases;
}

const PdfFormLayout& LayoutOf(const FormCopyCase& c) {
    return *FindPdfFormLayout(c.jobForm);
}

std::vector<std::pair<int, std::string>> FixtureCodes(FormId formId) {
    for (const FormCopyCase& c : FormCopyCases())
        if (LayoutOf(c).form == formId)
            return c.codes;
    return {};
}

RecordRow LongestRecord(const FormCopyCase& c, Recipient recipient) {
    const PdfFormLayout& frame = LayoutOf(c);
    const l::FormLayout& form = *l::GetFormLayout(frame.form);
    const bool domestic = recipient == Recipient::DomesticLongest;
    RecordRow row(static_cast<size_t>(form.FieldCount()));
    const std::string il = platform::FormatInt(GetStateIndex("IL"));
    for (const l::FieldControl& field : form.fields) {
        std::string& cell = row[static_cast<size_t>(field.field)];
        switch (field.kind) {
        case l::ControlKind::CheckBox:
            cell = domestic ? "1" : "0";
            break;
        case l::ControlKind::StateCombo:
            cell = il;
            break;
        case l::ControlKind::TinTypeCombo:
        case l::ControlKind::ListCombo:
            cell = "1";
            break;
        case l::ControlKind::Edit:
            // A distinct twelve-digit amount in every box, so a value in another's box shows.
            cell = "99999999" + std::string(field.field < 10 ? "0" : "") +
                   platform::FormatInt(field.field) + ".99";
            break;
        case l::ControlKind::None:
            break;
        }
    }
    const l::RecordRoles& r = form.roles;
    auto set = [&](int f, const std::string& value) {
        if (f != l::kNoField)
            row[static_cast<size_t>(f)] = value;
    };
    set(r.voidMark, "0");
    set(r.payerName, kPayerName);
    set(r.payerStreet, kPayerStreet);
    set(r.payerCity, kPayerCity);
    set(r.payerZip, "33301-1234");
    set(r.payerPhone, "(954) 555-0100 x12345");
    set(r.payerTin, "12-3456789");
    set(r.accountNumber, kAccount);
    for (const FillItem& item : frame.face().fill) {
        if (item.style == FillItem::Date)
            set(item.fields[0], "20250115");
        if (item.style == FillItem::Lines)
            set(item.fields[0], kDescription);
    }
    for (const auto& [field, value] : c.codes)
        set(field, value);
    if (domestic) {
        set(r.recipientName, kRecipientName);
        set(r.recipientStreet, kRecipientStreet);
        set(r.recipientCity, kRecipientCity);
        set(r.recipientZip, "62701-4321");
        set(r.recipientTin, "123-45-6789");
    } else {
        set(r.recipientName, "Foreign Holder Ltd");
        set(r.recipientStreet, "88 Queen Street West");
        set(r.recipientCity, "Toronto ON");
        set(r.recipientState, platform::FormatInt(GetStateIndex("FOREIGN")));
        set(r.recipientZip, "M5V 2T6");
        set(r.recipientTin, "987654321");
    }
    return row;
}

} // namespace pdf_test
