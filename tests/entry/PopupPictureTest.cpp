#include "entry/RecordPopup.h"

#include "FaceGlyphs.h"
#include "document/FormTables.h"
#include "controls/PictureControl.h"
#include "entry/DateParts.h"
#include "entry/RecordLayout.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/1099ltc/RecordFields1099Ltc.h"
#include "fire/FireFormFields.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/w2g/RecordFieldsW2G.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/FormPicture.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceList.h"
#include "controls/PicturePanel.h"
#include "controls/ShortChoiceList.h"
#include "import/XlColumns.h"
#include "platform/Ui.h"
#include "support/LongestValues.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

using Kind = layout::ControlKind;

namespace {

// Forms whose face is not defined yet: their popups keep labelled boxes.
const std::set<FormId> kFormsWithoutFace = {FormId::F1099Q};

std::vector<FormId> PopupForms() {
    std::vector<FormId> forms;
    for (const FormDefinition* def : AllFormDefinitions())
        if (layout::GetFormLayout(def->info.id))
            forms.push_back(def->info.id);
    return forms;
}

// The longest amount a box takes: twelve digits with the cents, as the electronic file holds it.
const QString kLongestAmount = QStringLiteral("9999999999.99");
// A long text of one line: a street, a state number, an account.
const QString kLongText = QStringLiteral("1234 NORTHWESTERN BOULEVARD APARTMENT 56");

// A full record: long names on two lines, long addresses, the longest amounts, every box
// checked or filled.
// The longest text of a box the electronic file takes whole or not at all: its widest count,
// number of shares or code of digits, its longest choice or code; empty for every other box.
std::string LongestFiledWhole(FormId formId, int field) {
    const FireFieldSpec* def = FindJudgedFireField(formId, field);
    if (!def)
        return std::string();
    std::string longest;
    switch (def->kind) {
    case FireFieldKind::Months:
        return "12";
    case FireFieldKind::Year: // the last the box takes in the default tax year
        return std::to_string(FireYearsOf(*def, DefaultTaxYear()).last);
    case FireFieldKind::Choice:
        for (const FireChoice& choice : def->choices)
            if (std::string_view(choice.stored).size() > longest.size())
                longest = choice.stored;
        return longest;
    case FireFieldKind::Code:
        for (const std::string& code : def->codes)
            if (def->eachCode)
                longest += code;
            else if (code.size() > longest.size())
                longest = code;
        return longest;
    case FireFieldKind::IndexCode:
        return std::to_string(std::string_view(def->literal).find_last_not_of(' '));
    default: // a count, shares, a code of digits
        return std::string(static_cast<size_t>(def->last - def->first + 1), '9');
    }
}

RecordRow FullRow(FormId formId) {
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    RecordRow row(form.fields.size());
    for (const auto& f : form.fields) {
        std::string& cell = row[static_cast<size_t>(f.field)];
        switch (f.kind) {
        case Kind::CheckBox:
            cell = "1";
            break;
        case Kind::StateCombo:
            cell = "4";
            break;
        case Kind::TinTypeCombo:
        case Kind::ListCombo:
            cell = "1";
            break;
        case Kind::Edit:
            cell = LongestFiledWhole(formId, f.field);
            if (!cell.empty())
                break;
            if (layout::HoldsTin(formId, f.field)) {
                cell = "412-34-5678"; // the longest a TIN is typed
                break;
            }
            cell = (f.style & layout::kMultiLine)
                       ? "BARTHOLOMEW ALEXANDER WORTHINGTON-SMYTHE III\r\nAND MARGARET WORTHINGTON"
                   : layout::HoldsAmount(formId, f.field) ? kLongestAmount.toStdString()
                   : layout::HoldsDate(formId, f.field)   ? std::string("12/31/2025")
                                                          : kLongText.toStdString();
            break;
        case Kind::None:
            break;
        }
    }
    // A date kept in three boxes holds one too.
    for (const layout::DatePartFields& date : layout::DatePartGroups(formId)) {
        row[static_cast<size_t>(date.month)] = "12";
        row[static_cast<size_t>(date.day)] = "31";
        row[static_cast<size_t>(date.year)] = "2025";
    }
    // Of boxes that are one answer, the first.
    for (const layout::ExclusiveChecks& group : form.exclusiveChecks)
        for (size_t i = 1; i < group.fields.size(); ++i)
            if (group.fields[i] != layout::kNoField)
                row[static_cast<size_t>(group.fields[i])] = "0";
    return row;
}

// The records a popup is opened on from its record view: a new one as Add Record makes it, and
// a full one as View/Edit Record opens an imported record.
struct OpenedRecord {
    const char* name;
    RecordRow (*row)(FormId);
};
const OpenedRecord kRecords[] = {{"new record", layout::NewRecord}, {"full record", FullRow}};

// The record view's way: the popup edits a table of the one record, row 0.
std::unique_ptr<CRecordPopup> OpenPopup(FormId formId, RecordTable& table) {
    auto popup = CreateRecordPopup(formId, nullptr, 0, &table);
    if (popup) {
        popup->show();
        QCoreApplication::processEvents();
    }
    return popup;
}

// The box number a caption starts with ("1", "2a", "15"), read after any leading blanks
// (" 9 Unrealized profit"); empty when it has none.
std::string BoxNumber(const std::string& caption) {
    const size_t from = std::min(caption.size(), caption.find_first_not_of(' '));
    size_t i = from;
    while (i < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i])))
        ++i;
    if (i == from || i > from + 2)
        return {};
    if (i < caption.size() && std::islower(static_cast<unsigned char>(caption[i])))
        ++i;
    if (i < caption.size() && std::isalnum(static_cast<unsigned char>(caption[i])))
        return {};
    return caption.substr(from, i - from);
}

// The numbers of the boxes the face prints.
std::set<std::string> NumberedBoxes(const FormFace& face, const std::string& copy) {
    std::set<std::string> numbers;
    for (const FaceItem& item : face.items) {
        if (item.kind != FaceItem::Text || item.media == FaceMedia::Pdf ||
            !ShowsOnCopy(item.copies, copy))
            continue;
        const FaceCaption caption = FaceCaptionAt(face, copy, item.top + 0.02f, item.left + 0.02f);
        if (caption.inBox && !BoxNumber(caption.text).empty())
            numbers.insert(BoxNumber(caption.text));
    }
    return numbers;
}

bool Inside(const QRectF& control, const FaceRect& box) {
    constexpr double kSlack = 0.01; // inches: a pixel's rounding
    return control.left() >= box.left - kSlack && control.right() <= box.right + kSlack &&
           control.top() >= box.top - kSlack && control.bottom() <= box.bottom + kSlack;
}

// True when a caption is made of texts the face prints (joined by blanks).
bool FacePrints(const FormFace& face, const std::string& caption) {
    for (const FaceItem& item : face.items)
        if (item.kind == FaceItem::Text && item.text[0] && caption.rfind(item.text, 0) == 0)
            return true;
    return false;
}

// The squares a field's marks are drawn in, by field. The fill places marks from its own origin:
// the shift from it to the face is the one that puts the most marks in the face's squares.
std::map<int, FaceRect> MarkSquares(const FormFace& face, const std::string& copy) {
    std::vector<FaceRect> squares;
    for (const FaceItem& item : face.items)
        if (item.kind == FaceItem::CheckBox && item.media != FaceMedia::Pdf &&
            ShowsOnCopy(item.copies, copy))
            squares.push_back({item.top, item.left, item.top + item.bottom, item.left + item.bottom});
    std::vector<const FillItem*> marks;
    for (const FillItem& item : face.fill)
        if (item.style == FillItem::Check && item.media != FaceMedia::Pdf &&
            ShowsOnCopy(item.copies, copy))
            marks.push_back(&item);
    const auto squareAt = [&](float top, float left) -> const FaceRect* {
        constexpr float kSlack = 0.03f;
        for (const FaceRect& s : squares)
            if (top >= s.top - kSlack && top <= s.bottom + kSlack && left >= s.left - kSlack &&
                left <= s.right + kSlack)
                return &s;
        return nullptr;
    };
    float bestTop = 0, bestLeft = 0;
    size_t best = 0;
    for (const FillItem* mark : marks)
        for (const FaceRect& s : squares) {
            const float dTop = (s.top + s.bottom) / 2 - mark->top;
            const float dLeft = (s.left + s.right) / 2 - mark->left;
            size_t hits = 0;
            for (const FillItem* m : marks)
                hits += squareAt(m->top + dTop, m->left + dLeft) != nullptr;
            if (hits > best) {
                best = hits;
                bestTop = dTop;
                bestLeft = dLeft;
            }
        }
    std::map<int, FaceRect> out;
    for (const FillItem* m : marks)
        if (const FaceRect* s = squareAt(m->top + bestTop, m->left + bestLeft))
            out[m->fields[0]] = *s;
    return out;
}

// A check box's tick square, in the box's own pixels.
QRect IndicatorRect(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.rect = box.rect();
    return box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
}

// The centre of a check box's tick square on the face, in inches (x left, y top).
QPointF IndicatorCentre(const CPicturePanel& panel, const QCheckBox& box) {
    const QPointF centre = QRectF(IndicatorRect(box)).center() + box.geometry().topLeft() -
                           panel.Picture()->pos();
    const PicturePoint p = PictureToFaceInches(panel.PictureData(), centre.x(), centre.y());
    return {p.x, p.y};
}

void ExpectControlsOnTheirBoxes(FormId formId, const OpenedRecord& record) {
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    const FormInfo& info = GetFormDefinition(formId).info;
    const QString name = QString::fromLatin1(info.longName);
    RecordTable table{record.row(formId)};
    auto popup = OpenPopup(formId, table);
    ASSERT_TRUE(popup);

    const QString dir = testing_support::NewTempFolder(QStringLiteral("ui"));
    const QString file =
        name + QStringLiteral("-popup-") +
        QString::fromLatin1(record.name).replace(QLatin1Char(' '), QLatin1Char('-')) +
        QStringLiteral(".png");
    const QString grab = QDir(dir).filePath(file);
    // The whole face, also where the popup scrolls on a small screen.
    ASSERT_TRUE(popup->FormFace()->grab().save(grab));
    testing_support::SaveArtifact(QStringLiteral("ui"), file, grab);

    CPicturePanel* panel = popup->PicturePanel();
    if (kFormsWithoutFace.count(formId)) {
        EXPECT_FALSE(panel) << "a face now exists: take the form off the list";
        return;
    }
    ASSERT_TRUE(panel);
    const FormPicture& picture = panel->PictureData();
    EXPECT_EQ(panel->Picture()->GetPictureSize(), QSize(picture.width, picture.height));
    EXPECT_EQ(picture.imageId, form.imageId);
    EXPECT_EQ(QSize(picture.width, picture.height),
              QSize(form.imageSize.width, form.imageSize.height));
    EXPECT_EQ(panel->Picture()->size(), QSize(picture.width, picture.height));

    // "Ok" inside the client area of what shows the face.
    const QRect ok = popup->OkButton()->geometry();
    if (popup->OkButton()->parentWidget() == panel) {
        EXPECT_TRUE(panel->rect().contains(ok)) << name.toStdString();
    } else {
        // A face taller than the screen scrolls above "Ok".
        EXPECT_TRUE(popup->rect().contains(
            QRect(popup->OkButton()->mapTo(popup.get(), QPoint(0, 0)), ok.size())))
            << name.toStdString();
    }
    if (!picture.scrolls) {
        EXPECT_TRUE(popup->rect().contains(popup->OkButton()->mapTo(popup.get(), QPoint(0, 0))));
    }

    // A field whose box the form numbers lies in the face's box of that number.
    const std::set<std::string> numbered = NumberedBoxes(panel->Face(), picture.copy);
    std::vector<QWidget*> shown;
    std::vector<int> shownFields;
    std::vector<std::string> offBox;
    for (const auto& f : form.fields) {
        QWidget* w = popup->FieldWidget(f.field);
        if (!w || !w->isVisibleTo(popup.get()))
            continue;
        shown.push_back(w);
        shownFields.push_back(f.field);
        const FaceCaption caption = panel->CaptionOf(w);
        const std::string field = std::to_string(f.field);
        EXPECT_EQ(w->toolTip().toStdString(), caption.text) << "field " << field;
        EXPECT_EQ(w->accessibleName(), w->toolTip());
        // VOID and CORRECTED lie in the header's square, where the face has one.
        const bool header = (f.field == form.roles.voidMark || f.field == form.roles.corrected) &&
                            caption.box.right > caption.box.left;
        if (!caption.text.empty()) {
            EXPECT_TRUE(FacePrints(panel->Face(), caption.text)) << caption.text;
        }
        const std::string part = f.caption;
        const std::string number = BoxNumber(part.rfind("Box ", 0) == 0 ? part.substr(4) : part);
        // A field of no numbered box (a TIN type, a name, an address) lies on none.
        if (number.empty() && !header) {
            EXPECT_TRUE(BoxNumber(caption.text).empty())
                << name.toStdString() << " field " << field << " \"" << f.caption
                << "\" lies on box \"" << caption.text << "\"";
        }
        // A numbered box's field lies on the face's box, never beside the form.
        if (numbered.count(number) && !header) {
            EXPECT_TRUE(caption.inBox) << name.toStdString() << " field " << field << " \""
                                       << f.caption << "\" lies on no box of the face";
        }
        if (!caption.inBox && !header) {
            offBox.push_back(field);
            continue;
        }
        // A part of a numbered box that the face prints under its own caption ("5 Date
        // certified" in "Date certified") counts as that box.
        const std::string unnumbered = part.substr(std::min(part.size(), part.find(' ') + 1));
        // The face may print that caption over lines, "IRA/" above "SEP/" and "SIMPLE".
        // A part that prints only its unit ("%" beside box 8's amount) counts as that box too.
        const bool ownCaption = BoxNumber(caption.text).empty() && !caption.text.empty() &&
                                (unnumbered.rfind(caption.text, 0) == 0 || caption.text == "%");
        if (numbered.count(number) && !ownCaption) {
            EXPECT_EQ(BoxNumber(caption.text), number)
                << name.toStdString() << " field " << field << " on \"" << caption.text << "\"";
        }
        // Or inside the box the face fills its value in, where one its neighbours close is
        // wider than the cell of rules about it (1099-B's box 1a).
        const QPointF centre = panel->FaceInches(w).center();
        const bool inValueBox = std::any_of(
            panel->Face().fill.begin(), panel->Face().fill.end(), [&](const FillItem& item) {
                const FaceRect& b = item.box;
                return item.fields[0] == f.field && b.right > b.left && centre.x() >= b.left &&
                       centre.x() <= b.right && centre.y() >= b.top && centre.y() <= b.bottom &&
                       Inside(panel->FaceInches(w), b);
            });
        EXPECT_TRUE(Inside(panel->FaceInches(w), caption.box) || inValueBox)
            << name.toStdString() << " field " << field << " misses its box: "
            << panel->FaceInches(w).left() << "," << panel->FaceInches(w).top() << " - "
            << panel->FaceInches(w).right() << "," << panel->FaceInches(w).bottom() << " in "
            << caption.box.left << "," << caption.box.top << " - " << caption.box.right << ","
            << caption.box.bottom;
    }
    // A check box's tick square lies on the square its mark is drawn in.
    const std::map<int, FaceRect> squares = MarkSquares(panel->Face(), picture.copy);
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto* box = qobject_cast<const QCheckBox*>(shown[i]);
        const auto square = squares.find(shownFields[i]);
        if (!box || square == squares.end())
            continue;
        const QPointF c = IndicatorCentre(*panel, *box);
        const FaceRect& s = square->second;
        // The tick square sits on the face's square, centre on centre, and shows whole.
        constexpr double kOffCentre = 0.03;
        EXPECT_TRUE(std::fabs(c.x() - (s.left + s.right) / 2) <= kOffCentre &&
                    std::fabs(c.y() - (s.top + s.bottom) / 2) <= kOffCentre)
            << name.toStdString() << " field " << shownFields[i] << ": tick at " << c.x() << ","
            << c.y() << " off its square " << s.left << "," << s.top << " - " << s.right << ","
            << s.bottom;
        EXPECT_TRUE(box->rect().contains(IndicatorRect(*box)))
            << name.toStdString() << " field " << shownFields[i] << ": tick square cut off";
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << name.toStdString() << ": fields " << shownFields[i] << " and "
                << shownFields[j];
    if (!offBox.empty()) {
        std::string list;
        for (const std::string& f : offBox)
            list += ' ' + f;
        std::printf("%s: fields on no box of the face:%s\n", info.longName, list.c_str());
    }

    // The tab chain: box order, the payer's TIN before the recipient's, "Ok" last.
    const std::vector<QWidget*>& chain = panel->TabChain();
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.back(), popup->OkButton());
    const auto at = [&](int field) {
        return std::find(chain.begin(), chain.end(), popup->FieldWidget(field)) - chain.begin();
    };
    EXPECT_LT(at(form.roles.payerTin), at(form.roles.recipientTin)) << name.toStdString();
    EXPECT_LT(at(form.roles.payerName), at(form.roles.payerTin)) << name.toStdString();
    // Numbered boxes by number: no box comes after a higher one.
    int highest = 0;
    for (QWidget* w : chain) {
        const std::string number = BoxNumber(w->toolTip().toStdString());
        if (number.empty())
            continue;
        const int n = std::stoi(number);
        EXPECT_GE(n, highest) << name.toStdString() << ": box " << number << " after " << highest;
        highest = std::max(highest, n);
    }
    // The focus really moves along it.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        QWidget* next = chain[i]->nextInFocusChain();
        while (next != chain[i + 1] && std::find(chain.begin(), chain.end(), next) == chain.end())
            next = next->nextInFocusChain();
        EXPECT_EQ(next, chain[i + 1]) << name.toStdString() << " after " << i;
    }
}

class PopupPicture : public ::testing::TestWithParam<FormId> {};

TEST_P(PopupPicture, ControlsLieOnTheirBoxesOfTheFace) {
    for (const OpenedRecord& record : kRecords) {
        SCOPED_TRACE(record.name);
        ExpectControlsOnTheirBoxes(GetParam(), record);
    }
}

// Box numbers, captions, "$" and "%" signs and dotted leaders stay readable: no control lies over
// a text the face prints.
TEST_P(PopupPicture, ControlsLeaveTheCaptionsReadable) {
    const FormId formId = GetParam();
    if (kFormsWithoutFace.count(formId))
        GTEST_SKIP() << "no face";
    const std::string name = GetFormDefinition(formId).info.longName;
    for (const OpenedRecord& record : kRecords) {
        SCOPED_TRACE(record.name);
        RecordTable table{record.row(formId)};
        auto popup = OpenPopup(formId, table);
        ASSERT_TRUE(popup && popup->PicturePanel());
        CPicturePanel* panel = popup->PicturePanel();
        const std::vector<QRect> captions = panel->CaptionTextRects();
        ASSERT_FALSE(captions.empty());
        // The rectangles are where the picture really shows ink.
        const QImage picture = panel->Picture()->grab().toImage();
        const QPoint origin = panel->Picture()->pos();
        for (const QRect& c : captions) {
            bool ink = false;
            const QRect inPicture = c.translated(-origin) & picture.rect();
            for (int y = inPicture.top(); y <= inPicture.bottom() && !ink; ++y)
                for (int x = inPicture.left(); x <= inPicture.right() && !ink; ++x)
                    ink = qGray(picture.pixel(x, y)) < 160;
            EXPECT_TRUE(ink) << name << ": no text at " << c.x() << "," << c.y();
        }
        std::vector<std::pair<QWidget*, std::string>> controls;
        for (const auto& f : layout::GetFormLayout(formId)->fields)
            if (QWidget* w = popup->FieldWidget(f.field); w && !w->isHidden())
                controls.push_back(
                    {w, "field " + std::to_string(f.field) + " \"" + f.caption + "\""});
        if (popup->OkButton()->parentWidget() == panel)
            controls.push_back({popup->OkButton(), "Ok"});
        for (const auto& [w, what] : controls)
            for (const QRect& c : captions)
                EXPECT_FALSE(w->geometry().intersects(c))
                    << name << ": " << what << " at " << w->x() << "," << w->y() << " "
                    << w->width() << "x" << w->height() << " covers the text at " << c.x() << ","
                    << c.y() << " " << c.width() << "x" << c.height();
        // Every glyph of the face's texts, signs and leaders included, as the picture inks them.
        const QImage texts = face_glyphs::TextsOfPicture(*panel);
        for (const auto& [w, what] : controls)
            if (const std::optional<QPoint> ink =
                    face_glyphs::InkUnder(*panel, texts, w->geometry()))
                ADD_FAILURE() << name << ": " << what << " at " << w->x() << "," << w->y() << " "
                              << w->width() << "x" << w->height() << " covers \""
                              << face_glyphs::TextAt(*panel, *ink) << "\" at " << ink->x() << ","
                              << ink->y();
    }
}

// The boxes the form's definition, face or import take as amounts: independent of what the popup
// itself reads, so that a box none of them marks for the popup is found.
std::set<int> AmountBoxes(FormId formId) {
    const FormDefinition& def = GetFormDefinition(formId);
    std::set<int> amounts(def.withheld1096.begin(), def.withheld1096.end());
    amounts.insert(def.reported1096.begin(), def.reported1096.end());
    if (def.view)
        for (const AmountCheck& check : def.view->amountChecks)
            amounts.insert(check.field);
    if (def.fire) {
        for (const FireAmountSpec& amount : def.fire->amounts)
            amounts.insert(amount.field);
        for (const FireFieldSpec& formField : def.fire->formFields)
            if (formField.kind == FireFieldKind::Amount)
                amounts.insert(formField.field);
    }
    if (def.face)
        for (const FillItem& item : def.face().fill)
            if (item.style == FillItem::Amount)
                amounts.insert(item.fields[0]);
    if (const XlFormLayout* sheet = GetXlFormLayout(formId))
        for (const XlColumnSpec& column : sheet->columns)
            if (column.reader == XlReader::Amount)
                amounts.insert(column.field);
    return amounts;
}

// The pixels a line edit shows its text in, as it paints it: its contents less the style's frame,
// the text margins and the edit's own two pixels a side.
int TextRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect r = edit.style()
                        ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                        .marginsRemoved(edit.textMargins());
    constexpr int kOwnMargin = 2;
    return r.width() - 2 * kOwnMargin;
}

// The pixels a text takes in a line edit, its cursor and the overhangs of its first and last
// glyphs included.
int TextWidth(const QLineEdit& edit, const QString& text) {
    const QFontMetrics metrics(edit.font());
    if (text.isEmpty())
        return 1;
    return metrics.horizontalAdvance(text) + 1 + std::max(0, -metrics.leftBearing(text.front())) +
           std::max(0, -metrics.rightBearing(text.back()));
}

// A field not being edited shows its value from the first character; an amount shows whole.
void ExpectShownFromItsStart(const QWidget* w, bool amount, const std::string& where) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
        EXPECT_EQ(line->cursorPosition(), 0) << where << " shows \"" << line->text().toStdString()
                                             << "\" from character " << line->cursorPosition();
        if (amount) {
            EXPECT_LE(TextWidth(*line, line->text()), TextRoom(*line))
                << where << " cuts \"" << line->text().toStdString() << "\": it needs "
                << TextWidth(*line, line->text()) << " pixels, the field shows " << TextRoom(*line);
        }
    } else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(w)) {
        EXPECT_EQ(lines->horizontalScrollBar()->value(), 0)
            << where << " shows its lines from pixel " << lines->horizontalScrollBar()->value();
    }
}

// The boxes the form's definition, face or import take as amounts, and those the popup checks.
std::set<int> AmountBoxes(FormId formId);
std::set<int> AllAmountBoxes(FormId formId) {
    std::set<int> amounts = AmountBoxes(formId);
    for (const auto& f : layout::GetFormLayout(formId)->fields)
        if (layout::HoldsAmount(formId, f.field))
            amounts.insert(f.field);
    return amounts;
}

// A value cut at its start reads as another value: "1234567.89" as "234567.89". Whether loaded
// from a record or typed, a value shows from its first character once its field is left, and
// the longest amount a box takes shows whole.
TEST_P(PopupPicture, ValuesShowFromTheirFirstCharacterOnceLeft) {
    const FormId formId = GetParam();
    const std::string name = GetFormDefinition(formId).info.longName;
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    const std::set<int> amounts = AllAmountBoxes(formId);
    const auto where = [&](const layout::FieldControl& f) {
        return name + " field " + std::to_string(f.field) + " \"" + f.caption + "\"";
    };
    {
        SCOPED_TRACE("full record, as View/Edit Record opens it");
        RecordTable table{FullRow(formId)};
        auto popup = OpenPopup(formId, table);
        ASSERT_TRUE(popup);
        popup->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
        QCoreApplication::processEvents();
        for (const auto& f : form.fields) {
            QWidget* w = popup->FieldWidget(f.field);
            // The box that has the focus on opening is being edited.
            if (w && w->isVisibleTo(popup.get()) && !w->hasFocus())
                ExpectShownFromItsStart(w, amounts.count(f.field), where(f));
        }
    }
    SCOPED_TRACE("new record, as Add Record opens it, each box typed and left with Tab");
    RecordTable table{layout::NewRecord(formId)};
    auto popup = OpenPopup(formId, table);
    ASSERT_TRUE(popup);
    popup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
    for (const auto& f : form.fields) {
        QWidget* w = popup->FieldWidget(f.field);
        if (!w || !w->isVisibleTo(popup.get()) ||
            !(qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)))
            continue;
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->hasFocus()) << where(f);
        QTest::keyClicks(w, amounts.count(f.field) ? kLongestAmount : kLongText);
        QTest::keyClick(w, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_FALSE(w->hasFocus()) << where(f);
        ExpectShownFromItsStart(w, amounts.count(f.field), where(f));
    }
}

// Boxes the form's record, its electronic file or its face take as a TIN or a ZIP code.
std::set<int> FieldsOfRole(FormId formId, bool tins) {
    const FormDefinition& def = GetFormDefinition(formId);
    const layout::RecordRoles& roles = layout::GetFormLayout(formId)->roles;
    std::set<int> fields = tins ? std::set<int>{roles.payerTin, roles.recipientTin}
                                : std::set<int>{roles.payerZip, roles.recipientZip};
    if (def.fire)
        for (const FireFieldSpec& formField : def.fire->formFields)
            if (formField.kind == (tins ? FireFieldKind::Tin : FireFieldKind::Zip))
                fields.insert(formField.field);
    if (def.face)
        for (const FillItem& item : def.face().fill) {
            using S = FillItem::Style;
            if (tins && (item.style == S::PayerTin || item.style == S::RecipientTin))
                fields.insert(item.fields[0]);
            if (!tins && (item.style == S::CityStateZip || item.style == S::CityLineAsShown))
                fields.insert(item.fields[2]);
            if (!tins && (item.style == S::AddressBlock || item.style == S::AddressWithPhone ||
                          item.style == S::AddressLinesAsShown))
                fields.insert(item.fields[4]);
        }
    fields.erase(layout::kNoField);
    return fields;
}

// From the top of a font's capitals to the bottom of its descenders.
int InkHeight(const QFont& font) {
    return QFontMetrics(font).tightBoundingRect(QStringLiteral("Xgjy")).height();
}

// The pixels a line edit shows its line in, top to bottom.
int LineRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    return edit.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
        .marginsRemoved(edit.textMargins())
        .height();
}

// Text under 9 pixels is not read reliably, whether loaded or typed: no field draws its text
// smaller, an amount included, and every line edit shows its line whole top to bottom.
TEST_P(PopupPicture, EveryFieldDrawsItsTextAtNinePixelsAtLeast) {
    const FormId formId = GetParam();
    const std::string name = GetFormDefinition(formId).info.longName;
    constexpr int kSmallest = 9;
    for (const OpenedRecord& record : kRecords) {
        SCOPED_TRACE(record.name);
        RecordTable table{record.row(formId)};
        auto popup = OpenPopup(formId, table);
        ASSERT_TRUE(popup);
        for (const auto& f : layout::GetFormLayout(formId)->fields) {
            QWidget* w = popup->FieldWidget(f.field);
            if (!w || !w->isVisibleTo(popup.get()))
                continue;
            const auto* box = qobject_cast<const QCheckBox*>(w);
            if (box && box->text().isEmpty())
                continue;
            const std::string where =
                name + " field " + std::to_string(f.field) + " \"" + f.caption + "\"";
            EXPECT_GE(QFontInfo(w->font()).pixelSize(), kSmallest)
                << where << " draws its text at " << QFontInfo(w->font()).pixelSize() << " px";
            if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
                EXPECT_LE(InkHeight(line->font()), LineRoom(*line))
                    << where << " cuts its line: " << InkHeight(line->font()) << " px high in "
                    << LineRoom(*line);
            }
        }
    }
}

// The values each field of a kind takes that must show whole, read from the form's definition
// apart from the popup: a TIN as typed with its hyphens, a state ID with its state's letters, a
// ZIP+4, a percentage whole and with two decimals, a date as typed (and each part of a date the
// form takes in parts), and a count as many digits as the electronic file gives it.
using WholeValues = std::map<int, QStringList>;
WholeValues LongestTins(FormId formId) {
    WholeValues fields;
    for (const int field : FieldsOfRole(formId, true))
        fields[field] = {QStringLiteral("412-34-5678")};
    return fields;
}
WholeValues LongestZipCodes(FormId formId) {
    WholeValues fields;
    for (const int field : FieldsOfRole(formId, false))
        fields[field] = {QStringLiteral("60601-1234")};
    return fields;
}
// A box its caption calls a percentage, or one the file takes as one.
WholeValues LongestPercentages(FormId formId) {
    const QStringList values = {QStringLiteral("100"), QStringLiteral("33.33"),
                                QStringLiteral("100.00")};
    WholeValues fields;
    for (const auto& f : layout::GetFormLayout(formId)->fields)
        if (f.kind == Kind::Edit && QString::fromUtf8(f.caption).contains(
                                        QStringLiteral("percentage"), Qt::CaseInsensitive))
            fields[f.field] = values;
    if (const FireFormDescriptor* fire = GetFormDefinition(formId).fire)
        for (const FireFieldSpec& formField : fire->formFields)
            if (formField.kind == FireFieldKind::Percent)
                fields[formField.field] = values;
    return fields;
}
// A box the file files as a date or the face prints as one; a date the file takes in parts.
WholeValues TypedDates(FormId formId) {
    WholeValues fields;
    const FormDefinition& def = GetFormDefinition(formId);
    if (def.fire)
        for (const FireFieldSpec& formField : def.fire->formFields) {
            if (formField.kind == FireFieldKind::Date)
                fields[formField.field] = {QStringLiteral("03/14/2025")};
            if (formField.kind == FireFieldKind::DateParts) {
                fields[formField.field] = {QStringLiteral("03")};
                fields[formField.field2] = {QStringLiteral("14")};
                fields[formField.field3] = {QStringLiteral("2025")};
            }
        }
    if (def.face)
        for (const FillItem& item : def.face().fill)
            if (item.style == FillItem::Date)
                fields[item.fields[0]] = {QStringLiteral("03/14/2025")};
    return fields;
}
WholeValues LongestCounts(FormId formId) {
    WholeValues fields;
    if (const FireFormDescriptor* fire = GetFormDefinition(formId).fire)
        for (const FireFieldSpec& formField : fire->formFields)
            if (formField.kind == FireFieldKind::Count || formField.kind == FireFieldKind::Shares ||
                formField.kind == FireFieldKind::Months)
                fields[formField.field] = {
                    QString(formField.last - formField.first + 1, QLatin1Char('9'))};
    return fields;
}
// A state's identification number as filers key it, the state's letters first: a box its
// caption calls the state's (or the payer's state) identification number.
WholeValues LongestStateIds(FormId formId) {
    WholeValues fields;
    for (const auto& f : layout::GetFormLayout(formId)->fields) {
        const QString caption = QString::fromUtf8(f.caption);
        if (f.kind == Kind::Edit &&
            (caption.contains(QStringLiteral("state no."), Qt::CaseInsensitive) ||
             caption.contains(QStringLiteral("state identification no."), Qt::CaseInsensitive)))
            fields[f.field] = {QStringLiteral("WI 036-000123")};
    }
    return fields;
}
const struct {
    const char* kind;
    WholeValues (*fields)(FormId);
} kWholeValues[] = {{"TIN", LongestTins},
                    {"state ID", LongestStateIds},
                    {"ZIP code", LongestZipCodes},
                    {"percentage", LongestPercentages},
                    {"date", TypedDates},
                    {"count", LongestCounts}};

// The pixels a multi-line box shows a line in, and those a text takes there.
int TextRoom(const QPlainTextEdit& edit) {
    return edit.viewport()->width() -
           2 * static_cast<int>(std::ceil(edit.document()->documentMargin()));
}
int TextWidth(const QPlainTextEdit& edit, const QString& text) {
    return QFontMetrics(edit.font()).horizontalAdvance(text) + 1;
}

// A TIN, a state ID, a ZIP+4, a percentage, a date or a count cut at either end reads as another
// value ("10" for "100", "33.3" for "33.33", "03/14/202" for "03/14/2025", "WI 036-00012" for
// "WI 036-000123"). Each value a field takes,
// typed into the popup as the view opens it on a new and on a full record and left with Tab,
// shows whole from its first character, the field inside the box of the face it lies on; a TIN
// type list in the TIN's box shares it: both inside the box, neither over the other, the list's
// longest item whole.
TEST_P(PopupPicture, TinsZipCodesPercentagesDatesAndCountsShowWholeOnceLeft) {
    const FormId formId = GetParam();
    const std::string name = GetFormDefinition(formId).info.longName;
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    for (const OpenedRecord& record : kRecords) {
        SCOPED_TRACE(record.name);
        RecordTable table{record.row(formId)};
        auto popup = OpenPopup(formId, table);
        ASSERT_TRUE(popup);
        popup->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
        CPicturePanel* panel = popup->PicturePanel();
        int checked = 0;
        for (const auto& values : kWholeValues) {
            for (const auto& [field, typed] : values.fields(formId)) {
                QWidget* w = popup->FieldWidget(field);
                auto* line = qobject_cast<QLineEdit*>(w);
                auto* lines = qobject_cast<QPlainTextEdit*>(w);
                if (!(line || lines) || !w->isVisibleTo(popup.get()))
                    continue;
                ++checked;
                const std::string where = name + " " + values.kind + " field " +
                                          std::to_string(field) + " \"" +
                                          form.fields[static_cast<size_t>(field)].caption + "\"";
                for (const QString& value : typed) {
                    w->setFocus(Qt::TabFocusReason);
                    QCoreApplication::processEvents();
                    QTest::keyClicks(w, value);
                    QTest::keyClick(w, Qt::Key_Tab);
                    QCoreApplication::processEvents();
                    ASSERT_FALSE(w->hasFocus()) << where;
                    const int needs = line ? TextWidth(*line, value) : TextWidth(*lines, value);
                    const int shows = line ? TextRoom(*line) : TextRoom(*lines);
                    if (line) {
                        EXPECT_EQ(line->text(), value) << where;
                        EXPECT_EQ(line->cursorPosition(), 0) << where;
                    } else {
                        EXPECT_EQ(lines->toPlainText(), value) << where;
                        EXPECT_EQ(lines->horizontalScrollBar()->value(), 0) << where;
                    }
                    EXPECT_LE(needs, shows)
                        << where << " cuts \"" << value.toStdString() << "\": it needs " << needs
                        << " pixels, the field shows " << shows;
                }
                if (!panel)
                    continue;
                const FaceCaption box = panel->CaptionOf(w);
                if (box.inBox) {
                    EXPECT_TRUE(Inside(panel->FaceInches(w), box.box))
                        << where << " leaves its box \"" << box.text << "\"";
                }
                if (values.fields != LongestTins || !line)
                    continue;
                for (const auto& f : form.fields) {
                    auto* list = qobject_cast<QComboBox*>(popup->FieldWidget(f.field));
                    if (f.kind != Kind::TinTypeCombo || !list || !list->isVisibleTo(popup.get()) ||
                        panel->CaptionOf(list).text != box.text)
                        continue;
                    EXPECT_TRUE(Inside(panel->FaceInches(list), box.box))
                        << where << ": its type list leaves the box";
                    EXPECT_FALSE(list->geometry().intersects(line->geometry()))
                        << where << " and its type list overlap";
                    EXPECT_GE(list->width(), list->sizeHint().width())
                        << where << ": its type list cuts its items";
                }
            }
        }
        EXPECT_GT(checked, 0) << name;
    }
}

// The longest value a field of one line takes as the filer keys it; a text as many characters as
// the electronic file gives it, else a line of 40 characters, as long as a name or address line
// of the file.
QString LongestLegalValue(FormId formId, int field) {
    if (QString keyed = testing_support::LongestKeyedValue(formId, field); !keyed.isEmpty())
        return keyed;
    using K = FireFieldKind;
    if (const FireFormDescriptor* fire = GetFormDefinition(formId).fire)
        for (const FireFieldSpec& filed : fire->formFields)
            if (filed.field == field &&
                (filed.kind == K::Text || filed.kind == K::TextRight || filed.kind == K::TextCut ||
                 filed.kind == K::TextCutRight || filed.kind == K::TextNoHyphens))
                return QString(kLongText + QLatin1Char(' ') + kLongText)
                    .left(filed.last - filed.first + 1);
    return kLongText;
}

// Values filers key that the boxes of the face have room for: a description of property, state
// identification numbers, identifications, countries and a locality; a box named more than once
// takes its values in turn.
struct RoomyValue {
    FormId form;
    int field;
    const char* value;
};
const RoomyValue kRoomyValues[] = {
    {FormId::F1099B, layout::f1099b::kBox1a, "100 SH NORTHWIND LOGISTICS HOLDING CL A"},
    {FormId::F1099K, layout::f1099k::kBox7Line1, "036-0000012345"},
    {FormId::F1099K, layout::f1099k::kBox7Line2, "036-0000012345"},
    {FormId::F1099R, layout::f1099r::kBox15Line1, "036-0000012345"},
    {FormId::F1099R, layout::f1099r::kBox15Line2, "036-0000012345"},
    {FormId::W2G, layout::w2g::kBox11, "DL-NY-998877665"},
    {FormId::W2G, layout::w2g::kBox12, "PP-X12345678901"},
    {FormId::W2G, layout::w2g::kBox13, "NY-036000012345"},
    {FormId::W2G, layout::w2g::kBox18, "Saratoga Springs"},
    {FormId::F1099DIV, layout::f1099div::kBox15Line1, "036-0000012345"},
    {FormId::F1099DIV, layout::f1099div::kBox15Line2, "036-0000012345"},
    {FormId::F1099DIV, layout::f1099div::kBox8, "BOSNIA AND HERZEGOVINA"},
    {FormId::F1099DIV, layout::f1099div::kBox8, "NORTHERN MARIANA ISLANDS"},
    {FormId::F1099INT, layout::f1099int::kBox7, "BOSNIA AND HERZEGOVINA"},
    {FormId::F1099INT, layout::f1099int::kBox7, "NORTHERN MARIANA ISLANDS"},
    {FormId::F1098, layout::f1098::kBox8, "LOT 12 BLOCK 7 NORTHWIND ESTATES PHASE 2"},
};
// A city beside its state, every form's payer's and recipient's: a foreign city line beside
// FOREIGN and a long city, which the boxes have room for, and one as long as the file takes
// beside the longest name of a state, which they have not.
struct CityLine {
    const char* city;
    const char* state; // its abbreviation
    bool whole;
};
const CityLine kCityLines[] = {
    {"8001 Zurich, Switzerland", "FOREIGN", true},
    {"MANCHESTER-BY-THE-SEA", "MA", true},
    {"SOUTH WEST NORTHWESTERN LAKE HEIGHTS TWP", "FM", false},
};

// Whether a strip of the face is free for a control to grow into: inside the box of its value,
// clear of the rules' ink, of the face's texts and of every other control shown.
bool FreeForGrowing(const CPicturePanel& panel, const QWidget* control, const QRect& strip) {
    constexpr int kRule = 2;
    const QRect box = panel.ValueBoxPixels(control).adjusted(kRule, kRule, -kRule, -kRule);
    if (strip.left() < box.left() || strip.right() > box.right())
        return false;
    for (const QRect& text : panel.CaptionTextRects())
        if (text.intersects(strip))
            return false;
    for (const QWidget* other : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != control && other != panel.Picture() && other->isVisible() &&
            panel.Footprint(other).intersects(strip))
            return false;
    return true;
}

// Where the box of the face is wider than a field, the field takes its width: every field of one
// line, holding the longest value it takes, shows it whole at rest, or reaches as far as its box
// lets it (to the right, and to the left where it aligns its value right), as the popup opens
// on a small screen. Values the boxes have room for show whole, a foreign city beside its state
// FOREIGN too. A field grown to show its value while the mouse is over it, or while it has the
// focus, hides no other box once left.
TEST_P(PopupPicture, EveryValueShowsWholeAtRestWhereItsBoxHasRoom) {
    const FormId formId = GetParam();
    if (kFormsWithoutFace.count(formId))
        GTEST_SKIP() << "no face";
    const std::string name = GetFormDefinition(formId).info.longName;
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    std::map<int, QStringList> roomy;
    for (const RoomyValue& value : kRoomyValues)
        if (value.form == formId)
            roomy[value.field].append(QString::fromUtf8(value.value));
    // The longest values first, then each city line with the values the boxes have room for.
    for (int pass = -1; pass < static_cast<int>(std::size(kCityLines)); ++pass) {
        const bool longest = pass < 0;
        SCOPED_TRACE(longest ? std::string("the longest values")
                             : std::string("values the boxes have room for, ") +
                                   kCityLines[pass].city);
        std::vector<std::pair<int, QString>> whole;
        if (!longest) {
            for (const auto& [field, values] : roomy)
                whole.emplace_back(field, values[pass % values.size()]);
            for (const int city : {form.roles.payerCity, form.roles.recipientCity})
                if (city != layout::kNoField && kCityLines[pass].whole)
                    whole.emplace_back(city, QString::fromUtf8(kCityLines[pass].city));
        }
        RecordRow row = FullRow(formId);
        for (const auto& f : form.fields)
            if (f.kind == Kind::Edit && !(layout::EditStyleOf(form, f) & layout::kMultiLine))
                row[static_cast<size_t>(f.field)] =
                    LongestLegalValue(formId, f.field).toStdString();
        if (!longest) {
            for (const auto& [field, value] : whole)
                row[static_cast<size_t>(field)] = value.toStdString();
            for (const int city : {form.roles.payerCity, form.roles.recipientCity})
                if (city != layout::kNoField)
                    row[static_cast<size_t>(city)] = kCityLines[pass].city;
            const std::string state = std::to_string(GetStateIndex(kCityLines[pass].state));
            for (const int field : {form.roles.payerState, form.roles.recipientState})
                if (field != layout::kNoField)
                    row[static_cast<size_t>(field)] = state;
        }
        RecordTable table{row};
        auto popup = OpenPopup(formId, table);
        ASSERT_TRUE(popup && popup->PicturePanel());
        popup->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
        const CPicturePanel& panel = *popup->PicturePanel();
        const auto atRest = [&] {
            popup->OkButton()->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
        };
        atRest();
        if (!qEnvironmentVariableIsEmpty("PANELWRIGHT_TEST_ARTIFACTS")) {
            const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
            const QString file = QStringLiteral("%1-popup-at-rest-%2-%3x%4.png")
                                     .arg(QString::fromStdString(name),
                                          longest ? QStringLiteral("longest")
                                                  : QStringLiteral("roomy%1").arg(pass + 1))
                                     .arg(screen.width())
                                     .arg(screen.height());
            const QString path =
                QDir(testing_support::NewTempFolder(QStringLiteral("grabs"))).filePath(file);
            if (popup->grab().save(path))
                testing_support::SaveArtifact(QStringLiteral("ui"), file, path);
        }
        std::map<const QWidget*, QRect> rest;
        for (const auto& f : form.fields) {
            auto* line = qobject_cast<QLineEdit*>(popup->FieldWidget(f.field));
            if (!line || !line->isVisibleTo(popup.get()))
                continue;
            rest[line] = line->geometry();
            const std::string where = name + " field " + std::to_string(f.field) + " \"" +
                                      f.caption + "\" showing \"" + line->text().toStdString() +
                                      "\"";
            const bool shown = TextWidth(*line, line->text()) <= TextRoom(*line);
            const auto named = std::find_if(whole.begin(), whole.end(),
                                            [&](const auto& w) { return w.first == f.field; });
            if (!longest && named != whole.end()) {
                EXPECT_EQ(line->text(), named->second) << where;
                EXPECT_TRUE(shown) << where << " at rest: it needs "
                                   << TextWidth(*line, line->text()) << " pixels, the field shows "
                                   << TextRoom(*line);
            }
            if (shown || !panel.CaptionOf(line).inBox)
                continue;
            const QRect r = line->geometry();
            EXPECT_FALSE(FreeForGrowing(panel, line, QRect(r.right() + 1, r.top(), 4, r.height())))
                << where << " is cut at rest with room on its right in its box";
            if (!(line->alignment() & Qt::AlignHCenter)) {
                EXPECT_FALSE(
                    FreeForGrowing(panel, line, QRect(r.left() - 4, r.top(), 4, r.height())))
                    << where << " is cut at rest with room on its left in its box";
            }
        }
        // A city the boxes have no room for takes all its line has: its state shows its
        // abbreviation, and the city reaches it.
        for (const auto& [cityField, stateField] :
             {std::pair{form.roles.payerCity, form.roles.payerState},
              std::pair{form.roles.recipientCity, form.roles.recipientState}}) {
            if (longest || kCityLines[pass].whole)
                break;
            const auto* city = qobject_cast<const QLineEdit*>(popup->FieldWidget(cityField));
            const auto* list = qobject_cast<const QComboBox*>(popup->FieldWidget(stateField));
            if (!city || !list || !list->isVisibleTo(popup.get()))
                continue;
            EXPECT_EQ(ShownChoice(*list), QString::fromLatin1(kCityLines[pass].state))
                << name << " field " << stateField;
            const QRect c = city->geometry();
            if (list->y() <= c.bottom() && list->geometry().bottom() >= c.top()) {
                EXPECT_LE(list->x() - c.right() - 1, 4)
                    << name << " field " << cityField << " stops short of its state's list";
            }
        }
        // A box of lines shows each of its lines whole.
        for (const auto& [field, value] : whole) {
            const auto* lines = qobject_cast<const QPlainTextEdit*>(popup->FieldWidget(field));
            if (!lines)
                continue;
            EXPECT_EQ(lines->toPlainText(), value) << name << " field " << field;
            const int margin = static_cast<int>(std::ceil(lines->document()->documentMargin()));
            // Its cursor and a pixel of rounding.
            const int room = lines->viewport()->width() - 2 * margin - 2;
            for (const QString& line : value.split(QLatin1Char('\n'))) {
                EXPECT_LE(QFontMetrics(lines->font()).horizontalAdvance(line), room)
                    << name << " field " << field << " cuts \"" << line.toStdString()
                    << "\" at rest";
            }
        }
        // A list beside them shows its choice whole, as its label is drawn a pixel inside its
        // field.
        for (const auto& f : form.fields) {
            auto* list = qobject_cast<QComboBox*>(popup->FieldWidget(f.field));
            if (!list || !list->isVisibleTo(popup.get()))
                continue;
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.frame = list->hasFrame();
            const QRect field = list->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(ShownChoice(*list)),
                      field.width() - 2)
                << name << " field " << f.field << " \"" << f.caption << "\" cuts \""
                << ShownChoice(*list).toStdString() << "\"";
        }
        // Looked at and left, each goes back to its place, and every other box shows again.
        for (const auto& [control, at] : rest) {
            auto* w = const_cast<QWidget*>(control);
            QEnterEvent enter(QPointF(2, 2), w->mapTo(w->window(), QPointF(2, 2)),
                              w->mapToGlobal(QPointF(2, 2)));
            QApplication::sendEvent(w, &enter);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(w, &leave);
            w->setFocus(Qt::TabFocusReason);
            atRest();
        }
        for (const auto& [control, at] : rest) {
            EXPECT_EQ(control->geometry(), at) << name << " \"" << control->toolTip().toStdString()
                                               << "\" is not back at its place";
            const QWidget* seen = panel.childAt(at.center());
            EXPECT_TRUE(seen == control || control->isAncestorOf(seen))
                << name << " \"" << control->toolTip().toStdString() << "\" lies under "
                << (seen ? seen->toolTip().toStdString() : std::string("nothing"));
        }
    }
}

// A line of an address lies under the face's caption of that line, in that caption's box, above
// whatever the box prints next: the street under "Street address", the city, state and ZIP under
// "City or town".
TEST_P(PopupPicture, AddressLinesLieUnderTheirCaptions) {
    const FormId formId = GetParam();
    if (kFormsWithoutFace.count(formId))
        GTEST_SKIP() << "no face";
    const std::string name = GetFormDefinition(formId).info.longName;
    const layout::RecordRoles& roles = layout::GetFormLayout(formId)->roles;
    const struct {
        const char* caption;
        int field;
    } lines[] = {{"Street address", roles.recipientStreet},
                 {"City or town", roles.recipientCity},
                 {"City or town", roles.recipientState},
                 {"City or town", roles.recipientZip}};
    for (const OpenedRecord& record : kRecords) {
        SCOPED_TRACE(record.name);
        RecordTable table{record.row(formId)};
        auto popup = OpenPopup(formId, table);
        ASSERT_TRUE(popup && popup->PicturePanel());
        const CPicturePanel& panel = *popup->PicturePanel();
        const FormFace& face = panel.Face();
        const std::string copy = panel.PictureData().copy;
        for (const auto& line : lines) {
            QWidget* w = popup->FieldWidget(line.field);
            if (!w || !w->isVisibleTo(popup.get()))
                continue;
            const QRectF at = panel.FaceInches(w);
            // The caption of that line over the field's column nearest above it; else the one
            // nearest below, which the field then misses.
            const FaceItem* caption = nullptr;
            FaceRect box;
            for (const FaceItem& item : face.items) {
                if (item.kind != FaceItem::Text || item.media == FaceMedia::Pdf ||
                    !ShowsOnCopy(item.copies, copy) ||
                    std::string(item.text).rfind(line.caption, 0) != 0)
                    continue;
                const FaceCaption cell = FaceCaptionAt(face, copy, item.top + 0.02f,
                                                       item.left + 0.02f);
                if (!cell.inBox || at.center().x() < cell.box.left ||
                    at.center().x() > cell.box.right)
                    continue;
                const auto distance = [&](const FaceItem& t) {
                    return t.top <= at.top() ? at.top() - t.top : 100 + t.top - at.top();
                };
                if (!caption || distance(item) < distance(*caption)) {
                    caption = &item;
                    box = cell.box;
                }
            }
            if (!caption)
                continue;
            // Below the caption's last line ("postal code" under "…ZIP or foreign"), down to the
            // next text of the box.
            std::vector<const FaceItem*> below;
            for (const FaceItem& item : face.items)
                if (item.kind == FaceItem::Text && item.media != FaceMedia::Pdf &&
                    ShowsOnCopy(item.copies, copy) && item.text[0] &&
                    item.top > caption->top + 0.04f && item.top < box.bottom &&
                    item.left >= box.left && item.left <= box.right)
                    below.push_back(&item);
            std::sort(below.begin(), below.end(),
                      [](const FaceItem* a, const FaceItem* b) { return a->top < b->top; });
            const FaceItem* last = caption;
            size_t i = 0;
            for (; i < below.size() && std::fabs(below[i]->left - caption->left) < 0.01f &&
                   below[i]->top - last->top <= 1.6f * last->size / 72.0f;
                 ++i)
                last = below[i];
            const float next = i < below.size() ? below[i]->top : box.bottom;
            const FaceRect under{last->top + last->size / 72.0f, box.left, next, box.right};
            EXPECT_TRUE(Inside(at, under))
                << name << " field " << line.field << " at " << at.left() << "," << at.top()
                << " - " << at.right() << "," << at.bottom() << " is not under \""
                << caption->text << "\": " << under.left << "," << under.top << " - "
                << under.right << "," << under.bottom;
        }
    }
}

// A box the face parts into an amount and a percentage ("$" and "%"): the percentage lies in
// the part that prints "%", never beside the amount.
TEST_P(PopupPicture, PercentagesLieInThePartThatPrintsThePercentSign) {
    const FormId formId = GetParam();
    if (kFormsWithoutFace.count(formId))
        GTEST_SKIP() << "no face";
    const std::string name = GetFormDefinition(formId).info.longName;
    RecordTable table{FullRow(formId)};
    auto popup = OpenPopup(formId, table);
    ASSERT_TRUE(popup && popup->PicturePanel());
    const CPicturePanel& panel = *popup->PicturePanel();
    const std::string copy = panel.PictureData().copy;
    for (const auto& f : layout::GetFormLayout(formId)->fields) {
        QWidget* w = popup->FieldWidget(f.field);
        if (!w || !w->isVisibleTo(popup.get()) ||
            !QString::fromUtf8(f.caption).contains(QStringLiteral("percentage"),
                                                   Qt::CaseInsensitive))
            continue;
        const FaceCaption part = panel.CaptionOf(w);
        ASSERT_TRUE(part.inBox) << name << " field " << f.field;
        bool percent = false;
        bool dollar = false;
        for (const FaceItem& item : panel.Face().items) {
            if (item.kind != FaceItem::Text || item.media == FaceMedia::Pdf ||
                !ShowsOnCopy(item.copies, copy) || item.top < part.box.top ||
                item.top > part.box.bottom || item.left < part.box.left ||
                item.left > part.box.right)
                continue;
            percent = percent || std::string(item.text) == "%";
            dollar = dollar || std::string(item.text) == "$";
        }
        EXPECT_TRUE(percent && !dollar)
            << name << " field " << f.field << " \"" << f.caption << "\" lies on \""
            << part.text << "\", a part " << (dollar ? "with a \"$\"" : "without a \"%\"");
    }
}

// Every rule of the face shows: no control lies over a box's outline or a line, also where a
// city, state and ZIP share a line at a box's foot.
TEST_P(PopupPicture, ControlsLieClearOfTheRules) {
    const FormId formId = GetParam();
    if (kFormsWithoutFace.count(formId))
        GTEST_SKIP() << "no face";
    const std::string name = GetFormDefinition(formId).info.longName;
    for (const OpenedRecord& record : kRecords) {
        SCOPED_TRACE(record.name);
        RecordTable table{record.row(formId)};
        auto popup = OpenPopup(formId, table);
        ASSERT_TRUE(popup && popup->PicturePanel());
        const CPicturePanel& panel = *popup->PicturePanel();
        const QImage rules = face_glyphs::RulesOfPicture(panel);
        for (const auto& f : layout::GetFormLayout(formId)->fields) {
            QWidget* w = popup->FieldWidget(f.field);
            if (!w || !w->isVisibleTo(popup.get()))
                continue;
            if (const std::optional<QPoint> ink =
                    face_glyphs::InkUnder(panel, rules, w->geometry()))
                ADD_FAILURE() << name << ": field " << f.field << " \"" << f.caption << "\" at "
                              << w->x() << "," << w->y() << " " << w->width() << "x"
                              << w->height() << " covers a rule at " << ink->x() << ","
                              << ink->y();
        }
    }
}

// A check box is ticked on its square: no other control lies over the square the face draws for
// it, nor over the check box itself, however far a control was moved or grown to show its value.
// (Controls over one another are found by ControlsLieOnTheirBoxesOfTheFace.)
TEST_P(PopupPicture, ControlsLieClearOfTheCheckBoxes) {
    const FormId formId = GetParam();
    if (kFormsWithoutFace.count(formId))
        GTEST_SKIP() << "no face";
    const std::string name = GetFormDefinition(formId).info.longName;
    for (const OpenedRecord& record : kRecords) {
        SCOPED_TRACE(record.name);
        RecordTable table{record.row(formId)};
        auto popup = OpenPopup(formId, table);
        ASSERT_TRUE(popup && popup->PicturePanel());
        const CPicturePanel& panel = *popup->PicturePanel();
        const QImage squares = face_glyphs::SquaresOfPicture(panel);
        std::vector<std::pair<const QCheckBox*, int>> boxes;
        std::vector<std::pair<const QWidget*, std::string>> others;
        for (const auto& f : layout::GetFormLayout(formId)->fields) {
            const QWidget* w = popup->FieldWidget(f.field);
            if (!w || !w->isVisibleTo(popup.get()))
                continue;
            if (const auto* box = qobject_cast<const QCheckBox*>(w))
                boxes.push_back({box, f.field});
            else
                others.push_back(
                    {w, "field " + std::to_string(f.field) + " \"" + f.caption + "\""});
        }
        if (popup->OkButton()->parentWidget() == &panel)
            others.push_back({popup->OkButton(), "Ok"});
        for (const auto& [w, control] : others) {
            const std::string what = name + ": " + control + " at " + std::to_string(w->x()) + "," +
                                     std::to_string(w->y()) + " " + std::to_string(w->width()) +
                                     "x" + std::to_string(w->height());
            // Even the faint edge the picture shades beside a square's rule.
            constexpr int kFaintInk = 240;
            if (const std::optional<QPoint> ink =
                    face_glyphs::InkUnder(panel, squares, w->geometry(), kFaintInk))
                ADD_FAILURE() << what << " covers a check box's square at " << ink->x() << ","
                              << ink->y();
            for (const auto& [box, field] : boxes)
                EXPECT_FALSE(box->geometry().intersects(w->geometry()))
                    << what << " covers check box field " << field;
        }
    }
}

// What the user sees of a popup's check boxes and gets from its amount boxes is alike in every
// form: each check box shows whole with a caption, each amount box refuses a text that is no
// amount and names its box.
TEST_P(PopupPicture, CheckBoxesShowWholeWithACaptionAndAmountBoxesRefuseOtherText) {
    const FormId formId = GetParam();
    const std::string name = GetFormDefinition(formId).info.longName;
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    RecordTable table{FullRow(formId)};
    auto popup = CreateRecordPopup(formId, nullptr, 0, &table);
    ASSERT_TRUE(popup);
    popup->show();
    QCoreApplication::processEvents();
    CPicturePanel* panel = popup->PicturePanel();
    for (const auto& f : form.fields) {
        auto* box = qobject_cast<QCheckBox*>(popup->FieldWidget(f.field));
        if (!box || f.hidden)
            continue;
        const std::string where = name + " field " + std::to_string(f.field);
        EXPECT_TRUE(box->isVisibleTo(popup.get())) << where;
        // Its caption: its own text, the face's caption of the square it lies on, or the label
        // of its box where the form has no face yet.
        QString caption = box->text();
        if (caption.isEmpty() && panel) {
            const QPointF tick = IndicatorCentre(*panel, *box);
            if (FaceSquareAt(panel->Face(), panel->PictureData().copy,
                             static_cast<float>(tick.y()), static_cast<float>(tick.x())))
                caption = QString::fromUtf8(panel->CaptionOf(box).text);
        }
        if (caption.isEmpty() && !panel)
            for (const QLabel* label : box->parentWidget()->findChildren<QLabel*>())
                caption += label->text();
        EXPECT_FALSE(caption.trimmed().isEmpty()) << where << " shows no caption";
        // Whole: its tick square, and its own caption uncut.
        EXPECT_TRUE(box->rect().contains(IndicatorRect(*box)))
            << where << ": " << box->width() << "x" << box->height();
        if (!box->text().isEmpty()) {
            EXPECT_GE(box->width(), box->sizeHint().width()) << where << " cuts its caption";
        }
    }

    platform::ScopedRecordingUi ui;
    const std::set<int> amounts = AmountBoxes(formId);
    int checked = 0;
    for (const int field : amounts) {
        auto* edit = qobject_cast<QLineEdit*>(popup->FieldWidget(field));
        if (!edit || !edit->isVisibleTo(popup.get()))
            continue;
        ++checked;
        const QString held = edit->text();
        edit->setText(QStringLiteral("12,5OO.OO"));
        const size_t shown = ui->messages.size();
        popup->OkButton()->click();
        EXPECT_NE(popup->result(), QDialog::Accepted) << name << " field " << field;
        ASSERT_EQ(ui->messages.size(), shown + 1) << name << " field " << field;
        EXPECT_TRUE(ui->messages.back().text.contains(
            QStringLiteral("\"%1\" is not an amount")
                .arg(QString::fromUtf8(form.fields[static_cast<size_t>(field)].caption))))
            << ui->messages.back().text.toStdString();
        edit->setText(held);
    }
    EXPECT_GT(checked, 0) << name;
    popup->OkButton()->click();
    EXPECT_EQ(popup->result(), QDialog::Accepted) << name;
}

// Boxes without a number right of the left column follow the numbered box before them: the
// insured's block after box 3, the date certified after box 5's marks.
TEST(PopupPictureTabs, UnnumberedBoxesFollowTheNumberedBoxBeforeThem) {
    namespace f = layout::f1099ltc;
    RecordTable table{FullRow(FormId::F1099LTC)};
    auto popup = CreateRecordPopup(FormId::F1099LTC, nullptr, 0, &table);
    ASSERT_TRUE(popup && popup->PicturePanel());
    const std::vector<QWidget*>& chain = popup->PicturePanel()->TabChain();
    std::vector<int> fields;
    for (QWidget* w : chain)
        for (int field : {f::kAccountNumber, f::kBox1, f::kBox2, f::kBox3PerDiem, f::kBox3Reimbursed,
                          f::kInsuredTin, f::kInsuredName, f::kInsuredStreet, f::kInsuredCity,
                          f::kInsuredState, f::kInsuredZip, f::kBox4, f::kBox5ChronicallyIll,
                          f::kBox5TerminallyIll, f::kBox5DateCertified})
            if (popup->FieldWidget(field) == w)
                fields.push_back(field);
    EXPECT_EQ(fields, (std::vector<int>{f::kAccountNumber, f::kBox1, f::kBox2, f::kBox3PerDiem,
                                        f::kBox3Reimbursed, f::kInsuredTin, f::kInsuredName,
                                        f::kInsuredStreet, f::kInsuredCity, f::kInsuredState,
                                        f::kInsuredZip, f::kBox4, f::kBox5ChronicallyIll,
                                        f::kBox5TerminallyIll, f::kBox5DateCertified}));
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, PopupPicture, ::testing::ValuesIn(PopupForms()),
                         [](const ::testing::TestParamInfo<FormId>& param) {
                             std::string n = GetFormDefinition(param.param).info.longName;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return "F" + n;
                         });

} // namespace
