#include "FaceBoxes.h"

#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/3922/RecordFields3922.h"
#include "formdefs/w2g/RecordFieldsW2G.h"
#include "entry/DateParts.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/DrawFace.h"
#include "import/XlColumns.h"
#include "platform/Numbers.h"
#include "platform/Win1252.h"
#include "support/FaceRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

namespace face_test {

namespace {

namespace l = layout;

// A point clear of the rules.
constexpr double kMargin = 1.0 / 72;

// A face item or a fill item on this copy in this medium.
template <class Item> bool Shows(const Item& item, FaceMedia media, const std::string& copy) {
    return ShowsOnCopy(item.copies, copy) && (item.media == FaceMedia::Both || item.media == media);
}

double Area(const FaceRect& r) {
    return (r.bottom - r.top) * (r.right - r.left);
}

// The words a reader finds for each line of a value: blanks collapse, empty lines go.
std::vector<std::string> ReadLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    auto flush = [&] {
        std::istringstream in(line);
        std::string word, out;
        while (in >> word)
            out += (out.empty() ? "" : " ") + word;
        if (!out.empty())
            lines.push_back(platform::FromWin1252(out).toStdString());
        line.clear();
    };
    for (char ch : text) {
        if (ch == '\n')
            flush();
        else if (ch != '\r')
            line += ch;
    }
    flush();
    return lines;
}

// Whether a mark's glyph lies in its square. A reader's word box reaches from the font's ascent
// to its descent, taller than the square; the glyph itself stands from the baseline up to the
// cap height (about four fifths of the ascent).
::testing::AssertionResult MarkSitsInSquare(const std::vector<testing_support::WordBox>& words,
                                            const std::string& mark, double top, double left,
                                            double bottom, double right) {
    constexpr double kDescentShare = 0.2;
    constexpr double kCapShare = 0.79;
    constexpr double kGrid = 0.011;
    std::ostringstream found;
    for (const testing_support::WordBox& w : words) {
        if (w.text != mark)
            continue;
        const double baseline = w.bottom - kDescentShare * (w.bottom - w.top);
        const double capTop = baseline - kCapShare * (baseline - w.top);
        if (w.left >= left - kGrid && w.right <= right + kGrid && capTop >= top - kGrid &&
            baseline <= bottom + kGrid)
            return ::testing::AssertionSuccess();
        found << " [left " << w.left << ", cap top " << capTop << ", right " << w.right
              << ", baseline " << baseline << "]";
    }
    return ::testing::AssertionFailure()
           << "\"" << mark << "\" not inside [top " << top << ", left " << left << ", bottom "
           << bottom << ", right " << right << "];"
           << (found.str().empty() ? " not found" : found.str());
}

bool HasDollarSign(const FormFace& face, const FaceRect& box) {
    return std::any_of(face.items.begin(), face.items.end(), [&](const FaceItem& f) {
        return f.kind == FaceItem::Text && std::string(f.text) == "$" && f.top >= box.top &&
               f.top < box.bottom && f.left >= box.left && f.left < box.right;
    });
}

} // namespace

std::vector<double> DefaultOffsets(FormId formId) {
    std::vector<double> offsets;
    const FormDefinition* form = &GetFormDefinition(formId);
    if (form && form->printOptions)
        for (const OffsetDef& offset : form->printOptions->offsets)
            offsets.push_back(platform::CAtof(offset.defaultText));
    return offsets;
}

RecordRow TypicalRecord(FormId formId, const FormFace& face, int n) {
    const l::FormLayout& form = *l::GetFormLayout(formId);
    RecordRow row(static_cast<size_t>(std::max(form.FieldCount(), g_formFieldCount[formId])));
    for (const l::FieldControl& field : form.fields) {
        std::string& cell = row[static_cast<size_t>(field.field)];
        switch (field.kind) {
        case l::ControlKind::CheckBox:
            cell = "1";
            break;
        case l::ControlKind::StateCombo:
            cell = platform::FormatInt(GetStateIndex("IL"));
            break;
        case l::ControlKind::TinTypeCombo:
        case l::ControlKind::ListCombo:
            cell = "1";
            break;
        case l::ControlKind::Edit:
            // Codes, dates and numbers of a few characters where the box holds no amount.
            cell = (field.style & l::kAmount) ? "1234.56" : "AB12";
            break;
        case l::ControlKind::None:
            break;
        }
    }
    auto set = [&](int f, const std::string& value) {
        if (f != l::kNoField)
            row[static_cast<size_t>(f)] = value;
    };
    for (const FillItem& item : face.fill) {
        if (item.style == FillItem::Date)
            set(item.fields[0], "20250115");
        if (item.style == FillItem::Lines)
            set(item.fields[0], "Lot 7 Riverside\r\nBarn and garage");
    }
    const l::RecordRoles& r = form.roles;
    set(r.voidMark, "0");
    // A payer's name of two lines, the tallest payer block a filer prints.
    set(r.payerName, "Northwind Traders Cooperative Inc|Payroll Office");
    set(r.payerStreet, "4000 Northwest Industrial Parkway");
    set(r.payerCity, "Springfield");
    set(r.payerZip, "62701-1234");
    set(r.payerPhone, "217-555-0100");
    set(r.payerTin, "12-3456789");
    set(r.recipientTin, "123-45-6789");
    set(r.recipientName, "Alexandria Montgomery " + platform::FormatInt(n));
    set(r.recipientStreet, "98765 North Evergreen Terrace Apt 12");
    set(r.recipientCity, "Madison");
    set(r.recipientState, platform::FormatInt(GetStateIndex("WI")));
    set(r.recipientZip, "53701-0001");
    set(r.accountNumber, "ACCT-2025-00042");
    return row;
}

RecordRow LongestRecord(FormId formId, const FormFace& face,
                        const std::vector<std::pair<int, std::string>>& codes) {
    const l::FormLayout& form = *l::GetFormLayout(formId);
    RecordRow row(static_cast<size_t>(std::max(form.FieldCount(), g_formFieldCount[formId])));
    for (const l::FieldControl& field : form.fields) {
        std::string& cell = row[static_cast<size_t>(field.field)];
        switch (field.kind) {
        case l::ControlKind::CheckBox:
        case l::ControlKind::TinTypeCombo:
        case l::ControlKind::ListCombo:
            cell = "1";
            break;
        case l::ControlKind::StateCombo:
            cell = platform::FormatInt(GetStateIndex("IL"));
            break;
        case l::ControlKind::Edit:
            // A percentage is at most a hundred.
            if (field.caption && std::string(field.caption).find("percentage") != std::string::npos)
                cell = "100";
            else
                cell = (field.style & l::kAmount) ? "9999999999.99" : "AB12";
            break;
        case l::ControlKind::None:
            break;
        }
    }
    auto set = [&](int f, const std::string& value) {
        if (f != l::kNoField)
            row[static_cast<size_t>(f)] = value;
    };
    for (const FillItem& item : face.fill) {
        if (item.style == FillItem::Date)
            set(item.fields[0], "20250115");
        if (item.style == FillItem::Lines)
            set(item.fields[0],
                "Parcel 17 of the Riverside subdivision,\r\nlot 42 with the garage");
        // A box the face marks with "$" holds an amount of the electronic file's twelve digits.
        if ((item.style == FillItem::Value || item.style == FillItem::NonZero ||
             item.style == FillItem::Amount) &&
            item.box.right > 0 && HasDollarSign(face, item.box))
            set(item.fields[0], "9999999999.99");
    }
    const l::RecordRoles& r = form.roles;
    set(r.voidMark, "0");
    // The longest each field takes in the electronic file, the tallest and widest blocks a
    // filer prints: a name of two lines ("|" breaks a line) of forty characters each, a street
    // and a city line of forty.
    set(r.payerName,
        "Longest Payer Name Of Forty Characters X|Payroll Office Of The Northern Districts");
    set(r.payerStreet, "4000 Northwest Industrial Parkway Ste 99");
    set(r.payerCity, "Fort Lauderdale Beach Gardens Heights Xy");
    set(r.payerZip, "33301-1234");
    set(r.payerPhone, "(954) 555-0100 x12345");
    set(r.payerTin, "12-3456789");
    set(r.recipientTin, "123-45-6789");
    set(r.recipientName,
        "Maximilian Alexander Worthington-Smythes|Trustee Of The Worthington Family Trusts");
    set(r.recipientStreet, "12345 North Riverside Boulevard Apt 9876");
    set(r.recipientCity, "Lake Havasu City Springfield Township Xx");
    set(r.recipientZip, "62701-4321");
    set(r.accountNumber, "ACCT-1234567890-XYZ9");
    for (const auto& [field, value] : codes)
        set(field, value);
    return row;
}

std::optional<FaceRect> BoxOfFill(const FormFace& face, FaceMedia media, const std::string& copy,
                                  const FillItem& item, double fillTop, double fillLeft) {
    if (item.box.right > 0)
        return item.box;
    const FacePlacement& at = PlacementFor(face, media);
    double top = fillTop + at.fillTop + item.top;
    double left = fillLeft + at.fillLeft + item.left;
    for (const FillOverride& o : at.overrides)
        if (o.field == item.fields[0]) {
            top = fillTop + o.top;
            left = fillLeft + o.left;
        }
    // A value's first line starts a little below its position; a right-aligned one ends there.
    const double probeTop = top + 0.05;
    const double probeLeft = item.align == FaceAlign::Right ? left - 0.05 : left + 0.02;
    const bool mark = item.style == FillItem::Check;
    std::optional<FaceRect> best;
    for (const FaceItem& f : face.items) {
        if (!Shows(f, media, copy))
            continue;
        FaceRect r;
        if (mark && f.kind == FaceItem::CheckBox)
            r = {f.top, f.left, f.top + f.bottom, f.left + f.bottom};
        else if (!mark && (f.kind == FaceItem::Box || f.kind == FaceItem::Shaded))
            r = {f.top, f.left, f.bottom, f.right};
        else
            continue;
        if (probeTop >= r.top && probeTop < r.bottom && probeLeft >= r.left &&
            probeLeft < r.right && (!best || Area(r) < Area(*best)))
            best = r;
    }
    // A value with no box of its own stands in the cell the face's rules close around it (a
    // block ruled by lines and its neighbours' edges).
    if (!best && !mark) {
        constexpr testing_support::FaceCell kOpen{-1, -1, 20, 20};
        const testing_support::FaceCell cell = testing_support::CellAround(
            testing_support::FaceRules(face, copy, media), probeLeft, probeTop, kOpen);
        if (cell.top != kOpen.top && cell.left != kOpen.left && cell.bottom != kOpen.bottom &&
            cell.right != kOpen.right)
            best = FaceRect{static_cast<float>(cell.top), static_cast<float>(cell.left),
                            static_cast<float>(cell.bottom), static_cast<float>(cell.right)};
    }
    return best;
}

namespace {

// The box of the face that holds a fill item's value (BoxOfFill); a failure that names `value`
// ("the amount", "the value") where it lies in no box.
std::optional<FaceRect> ExpectBoxOfFill(const FormFace& face, FaceMedia media,
                                        const std::string& copy, const FillItem& item,
                                        double faceTop, double faceLeft, double fillTop,
                                        double fillLeft, const char* value,
                                        const std::string& what) {
    std::optional<FaceRect> box =
        BoxOfFill(face, media, copy, item, fillTop - faceTop, fillLeft - faceLeft);
    if (!box)
        ADD_FAILURE() << what << ": " << value << " of field " << item.fields[0]
                      << " lies in no box of the face";
    return box;
}

} // namespace

void ExpectValuesInTheirBoxes(const std::vector<testing_support::WordBox>& words,
                              const FormFace& face, FaceMedia media, const std::string& copy,
                              const FormRecords& records, int row, double faceTop, double faceLeft,
                              double fillTop, double fillLeft, const std::string& what) {
    FillOptions masked;
    FillOptions plain;
    plain.maskTins = false;
    plain.dashPayerTin = false;
    for (const FillItem& item : face.fill) {
        if (!Shows(item, media, copy))
            continue;
        // The TINs show as stored or masked and dashed, as the run's options say.
        std::vector<std::string> lines = ReadLines(FillText(item, records, row, masked));
        const std::vector<std::string> other = ReadLines(FillText(item, records, row, plain));
        if (lines.empty())
            continue;
        const std::optional<FaceRect> box = ExpectBoxOfFill(
            face, media, copy, item, faceTop, faceLeft, fillTop, fillLeft, "the value", what);
        if (!box)
            continue;
        // A mark fills its square: it keeps inside the square's rules.
        const double m = item.style == FillItem::Check ? 0.0 : kMargin;
        const double top = faceTop + box->top + m;
        const double left = faceLeft + box->left + m;
        const double bottom = faceTop + box->bottom - m;
        const double right = faceLeft + box->right - m;
        const bool mark = item.style == FillItem::Check;
        for (size_t i = 0; i < lines.size(); ++i) {
            const ::testing::AssertionResult in =
                mark ? MarkSitsInSquare(words, lines[i], top, left, bottom, right)
                     : testing_support::TextRunSitsInBox(words, lines[i], top, left, bottom, right);
            if (in || (i < other.size() && testing_support::TextRunSitsInBox(words, other[i], top,
                                                                             left, bottom, right)))
                continue;
            ADD_FAILURE() << what << ", field " << item.fields[0] << ": " << in.message();
        }
    }
}

namespace {

bool IsAmountBox(const FillItem& item) {
    return item.style == FillItem::Amount || item.style == FillItem::NonZero;
}

// Whether the word is one caption word or several run together (a box's number and its
// caption, as a reader may join them).
bool SpelledByCaptions(const std::string& word, const std::set<std::string>& captions) {
    if (word.empty())
        return true;
    for (size_t n = word.size(); n > 0; --n)
        if (captions.count(word.substr(0, n)) && SpelledByCaptions(word.substr(n), captions))
            return true;
    return false;
}

} // namespace

std::set<int> BlankForZero(FormId formId, FaceMedia media) {
    namespace div = l::f1099div;
    namespace r = l::f1099r;
    switch (formId) {
    case FormId::F1099DIV:
        if (media == FaceMedia::Pdf)
            return {div::kBox2a, div::kBox2b, div::kBox2c,      div::kBox2d,
                    div::kBox2e, div::kBox2f, div::kBox3,       div::kBox5,
                    div::kBox6,  div::kBox7,  div::kBox9,       div::kBox10,
                    div::kBox12, div::kBox13, div::kBox16Line1, div::kBox16Line2};
        return {};
    case FormId::F1099R:
        return {r::kBox5, r::kBox11};
    default:
        return {};
    }
}

RecordRow ZeroRecord(FormId formId, const FormFace& face, const std::string& typed) {
    const l::FormLayout& form = *l::GetFormLayout(formId);
    RecordRow row(static_cast<size_t>(std::max(form.FieldCount(), g_formFieldCount[formId])));
    for (const FillItem& item : face.fill)
        if (IsAmountBox(item))
            row[static_cast<size_t>(item.fields[0])] = typed;
    return row;
}

void ExpectZerosAsTheLayoutSays(const std::vector<testing_support::WordBox>& words, FormId formId,
                                const FormFace& face, FaceMedia media, const std::string& copy,
                                const std::string& taxYear, double faceTop, double faceLeft,
                                double fillTop, double fillLeft, bool zeroTyped,
                                const std::string& what) {
    std::set<std::string> captions;
    for (const FaceItem& item : face.items)
        if (item.kind == FaceItem::Text && Shows(item, media, copy)) {
            std::istringstream text(FaceYearText(item.text, taxYear));
            for (std::string word; text >> word;)
                captions.insert(word);
        }
    const std::set<int> blank = BlankForZero(formId, media);
    // The zeros each box shows: two lines of one box (a state's two rows) show two.
    using Key = std::tuple<float, float, float, float>;
    std::map<Key, int> zeros;
    std::map<Key, std::string> fields;
    for (const FillItem& item : face.fill) {
        if (!IsAmountBox(item) || !Shows(item, media, copy))
            continue;
        const std::optional<FaceRect> box = ExpectBoxOfFill(
            face, media, copy, item, faceTop, faceLeft, fillTop, fillLeft, "the amount", what);
        if (!box)
            continue;
        const Key key{box->top, box->left, box->bottom, box->right};
        const bool printsZero = item.style == FillItem::Amount && !blank.count(item.fields[0]);
        zeros[key] += zeroTyped && printsZero ? 1 : 0;
        fields[key] += " " + std::to_string(item.fields[0]);
    }
    for (const auto& [key, expected] : zeros) {
        const auto [top, left, bottom, right] = key;
        int found = 0;
        std::string others;
        for (const testing_support::WordBox& w : words) {
            const double x = (w.left + w.right) / 2;
            const double y = (w.top + w.bottom) / 2;
            if (x < faceLeft + left || x > faceLeft + right || y < faceTop + top ||
                y > faceTop + bottom || SpelledByCaptions(w.text, captions))
                continue;
            if (w.text == "0.00")
                ++found;
            else
                others += " \"" + w.text + "\"";
        }
        EXPECT_EQ(found, expected) << what << ": \"0.00\" in the box of field" << fields[key];
        EXPECT_EQ(others, "") << what << ": values in the box of field" << fields[key];
    }
}

namespace {

// The fields the face prints that hold a date: those it fills as one, and those the sheet reads
// as one, however the face fills them.
std::set<int> DateFields(FormId formId, const FormFace& face) {
    std::set<int> sheetDates;
    if (const XlFormLayout* sheet = GetXlFormLayout(formId))
        for (const XlColumnSpec& column : sheet->columns)
            if (column.reader == XlReader::Date)
                sheetDates.insert(column.field);
    std::set<int> fields;
    for (const FillItem& item : face.fill)
        if (item.style == FillItem::Date || sheetDates.count(item.fields[0]))
            fields.insert(item.fields[0]);
    return fields;
}

} // namespace

std::map<int, std::string> DatesShown(FormId formId, const FormFace& face) {
    std::map<int, std::string> shown;
    for (const int field : DateFields(formId, face))
        shown[field] = "01/05/2023";
    for (const l::DatePartFields& date : l::DatePartGroups(formId)) {
        shown[date.month] = "01";
        shown[date.day] = "05";
        shown[date.year] = "2023";
    }
    return shown;
}

std::vector<const FormDefinition*> WithDateBoxes(const std::vector<const FormDefinition*>& forms) {
    std::vector<const FormDefinition*> dated;
    for (const FormDefinition* definition : forms)
        if (!DatesShown(definition->info.id, definition->face()).empty())
            dated.push_back(definition);
    return dated;
}

RecordRow DateRecord(FormId formId, const FormFace& face, const std::string& typed) {
    const l::FormLayout& form = *l::GetFormLayout(formId);
    RecordRow row(static_cast<size_t>(std::max(form.FieldCount(), g_formFieldCount[formId])));
    for (const int field : DateFields(formId, face))
        row[static_cast<size_t>(field)] = typed;
    for (const l::DatePartFields& date : l::DatePartGroups(formId))
        row[static_cast<size_t>(date.month)] = typed;
    return row;
}

std::vector<TypedValues> TypedValueCases() {
    std::vector<TypedValues> cases;
    for (const FormId form :
         {FormId::F1099NEC, FormId::F1099INT, FormId::F1099MISC, FormId::F1099R}) {
        TypedValues box1{form, -1, {}};
        for (const FireAmountSpec& amount : GetFormDefinition(form).fire->amounts)
            if (amount.code == '1')
                box1.field = amount.field;
        // An amount keeps its line rather than fit a box; the 21 digits of an amount far too
        // large for the file are shown whole in 1099-NEC's box 1, which has room for them.
        for (const testing_support::TypedAmount& a : testing_support::kTypedAmounts)
            if (std::string_view(a.shown).size() <= 14 || form == FormId::F1099NEC)
                box1.typedAndShown.emplace_back(a.typed, a.shown);
        cases.push_back(box1);
    }
    const std::vector<std::pair<std::string, std::string>> shares = {
        {"4.5", "4.5"}, {"2.5", "2.5"}, {"0.4", "0.4"}};
    cases.push_back({FormId::F3921, l::f3921::kBox5, shares});
    cases.push_back({FormId::F3922, l::f3922::kBox6, shares});
    TypedValues box1c{FormId::F1099B, l::f1099b::kBox1c, {}};
    for (const testing_support::ImpossibleDate& d : testing_support::kImpossibleDates) {
        box1c.typedAndShown.emplace_back(d.whole, d.whole);
        cases.push_back(
            {FormId::W2G,
             l::w2g::kBox2Day,
             {{d.day, d.day}},
             {{l::w2g::kBox2Month, {d.month, d.month}}, {l::w2g::kBox2Year, {d.year, d.year}}}});
    }
    cases.push_back(box1c);
    // A no-break space a workbook left in the payer's TIN is no digit: the copy shows the TIN
    // the file holds (041234567), with its hyphen.
    cases.push_back({FormId::F1099MISC,
                     l::GetFormLayout(FormId::F1099MISC)->roles.payerTin,
                     {{"04\xA0" "1234567", "04-1234567"}}});
    // A percentage as the file reads it, beside the "%" the face prints: whole where the file
    // holds it whole; and a merchant category code a spreadsheet stored as a number, as filed.
    cases.push_back({FormId::F1099R,
                     l::f1099r::kBox9a,
                     {{"25%", "25"}, {"25 %", "25"}, {"33.33", "33"}, {"100%", "100"}}});
    cases.push_back({FormId::F1099R, l::f1099r::kBox8Percent, {{"12.5%", "12.5"}, {"40", "40"}}});
    cases.push_back({FormId::F1099K, l::f1099k::kBox2, {{"742", "0742"}, {"5411", "5411"}}});
    // A code as filed, in capitals.
    cases.push_back({FormId::F1099R, l::f1099r::kBox7, {{"g", "G"}, {"4g", "4G"}}});
    return cases;
}

int ExpectTextsInTheirBoxes(const std::vector<testing_support::WordBox>& words,
                            const FormFace& face, FaceMedia media, const std::string& copy,
                            const std::map<int, std::string>& shown, double faceTop,
                            double faceLeft, double fillTop, double fillLeft,
                            const std::string& what) {
    int checked = 0;
    for (const FillItem& item : face.fill) {
        const auto text = shown.find(item.fields[0]);
        if (text == shown.end() || !Shows(item, media, copy))
            continue;
        const std::optional<FaceRect> box = ExpectBoxOfFill(
            face, media, copy, item, faceTop, faceLeft, fillTop, fillLeft, "the value", what);
        if (!box)
            continue;
        EXPECT_TRUE(testing_support::TextRunSitsInBox(
            words, text->second, faceTop + box->top + kMargin, faceLeft + box->left + kMargin,
            faceTop + box->bottom - kMargin, faceLeft + box->right - kMargin))
            << what << ", field " << item.fields[0];
        ++checked;
    }
    return checked;
}

int ExpectDatesInTheirBoxes(const std::vector<testing_support::WordBox>& words, FormId formId,
                            const FormFace& face, FaceMedia media, const std::string& copy,
                            double faceTop, double faceLeft, double fillTop, double fillLeft,
                            const std::string& what) {
    return ExpectTextsInTheirBoxes(words, face, media, copy, DatesShown(formId, face), faceTop,
                                   faceLeft, fillTop, fillLeft, what);
}

void MakeCanadian(RecordRow& row, FormId formId, bool payerToo) {
    const l::RecordRoles& r = l::GetFormLayout(formId)->roles;
    const std::string ontario = platform::FormatInt(GetStateIndex("ON"));
    for (const auto& [state, zip] : {std::pair{r.recipientState, r.recipientZip},
                                     std::pair{payerToo ? r.payerState : l::kNoField,
                                               payerToo ? r.payerZip : l::kNoField}})
        if (state != l::kNoField && zip != l::kNoField) {
            row[static_cast<size_t>(state)] = ontario;
            row[static_cast<size_t>(zip)] = "M5J 2L1";
        }
}

void SetCanadianRecipient(RecordRow& row, FormId formId) {
    MakeCanadian(row, formId, false);
    row[static_cast<size_t>(l::GetFormLayout(formId)->roles.recipientCity)] = "Toronto";
}

void SetForeignRecipient(RecordRow& row, FormId formId) {
    const l::RecordRoles& r = l::GetFormLayout(formId)->roles;
    row[static_cast<size_t>(r.recipientCity)] = "Paris";
    row[static_cast<size_t>(r.recipientState)] = platform::FormatInt(GetStateIndex("FOREIGN"));
    row[static_cast<size_t>(r.recipientZip)] = "75008 France";
}

namespace {

const testing_support::WordBox* FindWord(const std::vector<testing_support::WordBox>& words,
                                         const std::string& text) {
    for (const testing_support::WordBox& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

} // namespace

void ExpectCanadaEndsTheAddress(const std::vector<testing_support::WordBox>& words, bool ownLine,
                                bool last, const std::string& what) {
    const testing_support::WordBox* city = FindWord(words, "Toronto,");
    const testing_support::WordBox* country = FindWord(words, "Canada");
    ASSERT_TRUE(city && country) << what << ": \"Toronto,\" and \"Canada\"";
    const std::string line = ownLine ? "Toronto, ON M5J 2L1" : "Toronto, ON M5J 2L1 Canada";
    EXPECT_TRUE(testing_support::TextRunSitsInBox(words, line, city->top - 0.01,
                                                  city->left - 0.01, city->bottom, 8.5))
        << what << ": the city line";
    if (ownLine) {
        // The next line: below the city's, by no more than a line and a half of its size.
        const double height = city->bottom - city->top;
        EXPECT_GT(country->top, city->top + height / 2) << what << ": Canada on a line of its own";
        EXPECT_LT(country->top, city->top + 1.5 * height) << what << ": Canada below the city";
        EXPECT_NEAR(country->left, city->left, 0.02) << what;
    }
    int countries = 0;
    for (const testing_support::WordBox& w : words) {
        countries += w.text == "Canada";
        if (last) {
            EXPECT_LE(w.top, country->top + 0.01) << what << ": \"" << w.text << "\" below Canada";
        }
    }
    EXPECT_EQ(countries, 1) << what;
}
void ExpectTheTypedCountry(const std::vector<testing_support::WordBox>& words,
                           const std::string& what) {
    const testing_support::WordBox* city = FindWord(words, "Paris,");
    ASSERT_NE(city, nullptr) << what;
    EXPECT_TRUE(testing_support::TextRunSitsInBox(words, "Paris, 75008 France", city->top - 0.01,
                                                  city->left - 0.01, city->bottom, 8.5))
        << what;
    EXPECT_EQ(FindWord(words, "Canada"), nullptr) << what;
}

const FillItem* RecipientCityItem(FormId formId, const FormFace& face, FaceMedia media) {
    const int city = l::GetFormLayout(formId)->roles.recipientCity;
    for (const FillItem& item : face.fill) {
        if (item.media != FaceMedia::Both && item.media != media)
            continue;
        if ((item.style == FillItem::CityStateZip && item.fields[0] == city) ||
            ((item.style == FillItem::AddressBlock || item.style == FillItem::AddressWithPhone) &&
             item.fields[2] == city))
            return &item;
    }
    return nullptr;
}

std::string FormParamName(const ::testing::TestParamInfo<const FormDefinition*>& info) {
    std::string name = info.param->info.shortCode;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

} // namespace face_test
