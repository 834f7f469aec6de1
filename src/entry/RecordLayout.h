#pragma once

#include "formdefs/FormId.h"
#include "formdefs/FormRecords.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The record layout of every form: the order of a record's fields, the control each field has
// in the form's record-entry popup, and the field of each role (payer TIN, recipient state…).
// Code that reads a field of one known form names it directly (layout::f1099nec::kBox1, from
// the form's src/formdefs/<form>/RecordFields*.h); code that works for any form asks
// GetFormLayout(form)->roles.
namespace layout {

inline constexpr int kNoField = -1;

enum class ControlKind {
    CheckBox,     // cell "0"/"1"
    Edit,         // cell is the text as typed
    StateCombo,   // cell is the state index (entry number - 1), "-1" none
    TinTypeCombo, // cell is the index in TinTypeNames(), "-1" none
    ListCombo,    // cell is the index in the field's entries, "-1" none
    None,         // the field has no control; its cell passes through untouched
};

// Edit variants (flags).
enum EditStyle : unsigned {
    kPlain = 0,
    kMultiLine = 1u << 0, // a box of lines: Shift+Enter starts a line, Enter is the dialog's OK
    kVScroll = 1u << 2,   // with kMultiLine: a vertical scroll bar
    kUpperCase = 1u << 3, // typed letters become capitals
    kRightAligned = 1u << 4,
    kCentred = 1u << 5,
    kAmount = 1u << 6,  // holds an amount: OK refuses a text that does not read as one
    kPercent = 1u << 7, // holds a percentage up to 100, with up to two decimals
};

// Dialog units of the popup's template.
struct DialogRect {
    int x;
    int y;
    int width;
    int height;
};

struct DialogSize {
    int width;
    int height;
};

struct FieldControl {
    int field;
    ControlKind kind;
    unsigned style; // EditStyle flags, edits only
    bool hidden;    // created hidden and disabled; still loaded and stored
    int controlId;  // 0 for a field without a control
    DialogRect rect;
    const char* caption; // the box on the form face the control sits on (UTF-8)
    std::span<const char* const> entries = {}; // the items of a ListCombo
};

// Field of each role; kNoField where the form has none (W-2G has no void mark, 1097-BTC no
// account number…).
struct RecordRoles {
    int voidMark;
    int corrected;
    int payerName;
    int payerStreet;
    int payerCity;
    int payerState;
    int payerZip;
    int payerPhone;
    int payerTin;
    int recipientTin;
    int recipientName;
    int recipientStreet;
    int recipientCity;
    int recipientState;
    int recipientZip;
    int accountNumber;
    int payerTinType;
    int recipientTinType;
    int secondTinNotice;
};

// Check boxes that state one choice between them: ticking one in the popup clears the others,
// and a record that checks more than one is refused by the popup's Ok, the view's checks and
// the review of its electronic file (ChoicesCheckedTogether).
struct ExclusiveChecks {
    std::array<int, 3> fields; // kNoField where the group is shorter
    // The sample rows all check the first box, where boxes outside the group follow from it
    // (1098-C's value of goods from "Yes"); otherwise they check each box in turn.
    bool samplesFirst = false;
};

struct FormLayout {
    FormId formId;
    const char* popupClass;
    int dialogId;
    DialogSize dialogSize;
    bool centred;
    int imageId;          // 0: the popup shows no form image
    DialogSize imageSize; // pixels
    int pictureId;
    DialogRect pictureRect;
    DialogRect okRect;
    // The two named columns of the record list; every other column is "C<field+1>", width 0.
    int payerTitleField;
    const char* payerTitle;
    int recipientTitleField;
    const char* recipientTitle;
    int titleWidth;
    RecordRoles roles;
    std::span<const FieldControl> fields; // every field of the record, in field order
    std::span<const ExclusiveChecks> exclusiveChecks = {};

    int FieldCount() const { return static_cast<int>(fields.size()); }
};

// Adds the layout of a form that has no entry in the layout list (a test's own form), before
// any layout is read and for a slot no layout holds; false otherwise.
bool RegisterFormLayout(const FormLayout& layout);
// The layout of a form; null for Form 1096.
const FormLayout* GetFormLayout(FormId form);
// The EditStyle flags a field's edit is made with: the layout's, and for a party's name or
// street the layout gives one line (the payer's, W-2G's winner's) a box of lines.
unsigned EditStyleOf(const FormLayout& form, const FieldControl& control);
// Whether a field holds a party's name over the electronic file's two name lines: the payer's,
// the recipient's (winner's, donor's …), or another party's box of lines captioned as a name.
// Its edit is a box of lines that shows both and takes no third.
bool HoldsNameLines(const FormLayout& form, const FieldControl& control);
// Whether a field holds a party's street (the payer's, the recipient's …): its edit is a box of
// lines, as a workbook may give a street two and the copies print both.
bool HoldsStreetLines(const FormLayout& form, const FieldControl& control);
// The lines a name takes: the file's two name lines.
inline constexpr int kNameLines = 2;
// The lines a street takes: the two its box shows. The file files them on one line.
inline constexpr int kStreetLines = 2;
// The control of a field, or null outside the record.
const FieldControl* GetFieldControl(FormId form, int field);

// Whether a field holds an amount: an edit its layout marks as one, or a box the form's
// definition checks, files, adds up on Form 1096 or prints as an amount. The popup refuses any other
// text there.
bool HoldsAmount(FormId form, int field);

// Whether a field holds a TIN or a ZIP code: a payer's or recipient's by its role, or another
// party's that the form's electronic file or face takes as one.
bool HoldsTin(FormId form, int field);
bool HoldsZip(FormId form, int field);

// Whether a field holds a percentage: an edit its layout marks as one, or a box the form's
// electronic file takes as one.
bool HoldsPercentage(FormId form, int field);
// A cell as the copies and the popup show it, read as the electronic file reads it: a code of
// digits zero-filled as filed ("742" as "0742"); a code of letters as filed ("g" as "G"); a date
// as MM/DD/YYYY ("20250119" as "01/19/2025"); a percentage without its "%", which the face
// prints beside it, and whole where the file holds it whole ("25%" as "25"). Any other cell,
// and a value the file does not take, as stored.
std::string ShownValue(FormId form, int field, const std::string& cell);
// Whether ShownValue may show a field's cell otherwise than stored.
bool ShownAsFiled(FormId form, int field);
// Whether a field holds a date typed whole (mm/dd/yyyy): an edit the form's electronic file or
// face takes as one.
bool HoldsDate(FormId form, int field);
// The digits of the longest count a field takes (payment transactions, properties, shares,
// months): the width the form's electronic file gives it; 0 for a field that holds no count.
int CountDigits(FormId form, int field);

// Whether a field is a box the form's revision leaves reserved: its control is hidden, and a
// value other than 0 there is reported by the form's check.
bool IsReservedField(FormId form, int field);

// Whether a void mark's cell reads as marked: the one rule every output and the popup follow.
bool ReadsAsVoid(std::string_view cell);
// Whether a corrected mark's cell reads as a correction, as the electronic file reads it
// (ReadCorrectionCode: "G", "C", "2", a checked mark): the popup and every copy mark it so.
bool ReadsAsCorrected(std::string_view cell);
// Whether a check box's cell shows ticked: the void and corrected marks as above, any other box
// as a checked mark (ReadCheckMark).
bool ReadsAsChecked(const RecordRoles& roles, int field, std::string_view cell);
// The boxes of a group of one choice that a record checks (ReadsAsChecked), where it checks
// more than one; empty where it checks one or none.
std::vector<int> ChoicesCheckedTogether(const FormLayout& form, const ExclusiveChecks& group,
                                        const std::function<std::string_view(int field)>& cell);
// The boxes' captions, each in quotes, joined by ", " and " and ": "\"Box 6a: No\"".
std::string QuotedCaptions(FormId form, const std::vector<int>& fields);
// Whether a record is marked void: it is no return, so no output counts it, files it or makes
// a recipient copy of it. False for a form without a void mark.
bool IsMarkedVoid(const RecordRoles& roles, const FormRecords& records, int row);
// The rows marked void, ascending.
std::vector<int> MarkedVoidRows(const RecordRoles& roles, const FormRecords& records);
// The same over a form's records in the open document; none for a form without a layout.
std::vector<int> MarkedVoidRows(FormId form);
// What an output that left records out as void says of them: "1 record left out as void.",
// "3 records left out as void."; empty for none.
std::string VoidLeftOutText(int count);

// How every list shows the name of a record marked void: "Ann Lee (void)".
std::string VoidMarkedName(std::string_view name);

// The records that are returns: those not marked void, in their order. Counts taken over it
// leave the void ones out.
class ReturnRecords final : public FormRecords {
public:
    ReturnRecords(const RecordRoles& roles, const FormRecords& records);
    // The records would be gone before they are read.
    ReturnRecords(const RecordRoles&, FormRecords&&) = delete;

    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    int FieldCount() const override { return m_records.FieldCount(); }
    const std::string& Cell(int row, int field) const override;
    std::string_view CellView(int row, int field) const override;
    // The row of the underlying records.
    int SourceRow(int row) const;

private:
    const FormRecords& m_records;
    std::vector<int> m_rows;
};

// The items of every TIN-type combo: "EIN", "SSN", "ITIN", "ATIN", "N/A".
std::span<const char* const> TinTypeNames();

// The cells of a record the user adds: "0" in check boxes, TIN types and list choices, "-1"
// in states, the form's placeholder names ("Payer Name", "Recipient Name"…), "" elsewhere,
// with the few cells where a form's view starts otherwise (W-2G payer TIN type "1", 1099-NEC fields 15 "0" and 28 "", 1099-DIV field 28 and 1099-PATR field
// 31 ""). The 1099-CAP, 1099-LTC and 1099-Q views add no records; their rows have no
// placeholder names. Empty without a layout.
std::vector<std::string> NewRecord(FormId form);

// The record list's column list "C1,0;C2,0;Payer's Name,230;…" of a form; empty without a
// layout.
std::string ListColumnSpec(FormId form);

} // namespace layout
