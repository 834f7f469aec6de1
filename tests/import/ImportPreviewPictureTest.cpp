// Every import preview shows the popup's picture, each control on the box of the field its
// column fills, after "Test alignment" on a one-row workbook.
#include "ImportPreviewSupport.h"

#include "document/FormTables.h"
#include "controls/PictureControl.h"
#include "formdefs/FormDefinition.h"
#include "import/ImportDlg.h"
#include "controls/PicturePanel.h"
#include "controls/ShortChoiceList.h"
#include "entry/RecordLayout.h"
#include "import/XlColumns.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace import_test;

// Importable forms whose face is not defined yet: their previews keep the column list.
const std::set<FormId> kFormsWithoutFace = {};

FixtureCell CellFor(const XlColumnSpec& def) {
    const std::string column = XlColumnName(def.column);
    switch (def.reader) {
    case XlReader::CheckBox:
        return Text(1, column.c_str(), "X");
    case XlReader::State:
        return Text(1, column.c_str(), "CA");
    case XlReader::Tin:
        return Text(1, column.c_str(), "12-3456789");
    case XlReader::Amount:
    case XlReader::DateOrAmount:
    case XlReader::Decimal4:
        return Number(1, column.c_str(), 1234567.89);
    case XlReader::Date:
        return Text(1, column.c_str(), "01/02/2024");
    default:
        return Text(1, column.c_str(), "1234 NORTHWESTERN BOULEVARD|APARTMENT 56");
    }
}

class ImportPreviewPicture : public ::testing::TestWithParam<FormId> {};

TEST_P(ImportPreviewPicture, ColumnsLieOnTheirFieldsBoxes) {
    const FormId formId = GetParam();
    const XlFormLayout& layout = *GetXlFormLayout(formId);
    const std::string name = GetFormDefinition(formId).info.longName;
    FixtureSheet sheet{"Sheet1", {}};
    for (const XlColumnSpec& def : layout.columns) {
        sheet.cells.push_back(Text(0, XlColumnName(def.column).c_str(), def.caption));
        sheet.cells.push_back(CellFor(def));
    }
    CImportDialog dialog(formId);
    CImportPanel* panel = dialog.Panel();
    TestAlignment(dialog, sheet, QString::fromStdString(name) + QStringLiteral("-row.xlsx"));

    CPicturePanel* face = panel->Face();
    if (kFormsWithoutFace.count(formId)) {
        EXPECT_FALSE(face) << "a face now exists: take the form off the list";
        return;
    }
    ASSERT_TRUE(face);
    const QString file = QString::fromStdString(name) + QStringLiteral("-import.png");
    const QString grab = QDir(testing_support::NewTempFolder(QStringLiteral("ui"))).filePath(file);
    ASSERT_TRUE(face->grab().save(grab));
    testing_support::SaveArtifact(QStringLiteral("ui"), file, grab);

    EXPECT_EQ(face->Picture()->GetPictureSize(),
              QSize(face->PictureData().width, face->PictureData().height));
    // The preview showed the row.
    const auto* payer = qobject_cast<QLineEdit*>(panel->Control(layout.columns[8].previewId));
    if (payer) {
        EXPECT_EQ(payer->text(), QStringLiteral("12-3456789"));
    }

    // Each box a column fills names the column as well as the box.
    std::map<const QWidget*, std::string> columnOf;
    std::map<const QWidget*, int> fieldOf;
    for (const XlColumnSpec& def : layout.columns)
        for (int part = 0; part < (def.step == XlFieldStep::DateWonParts ? 3 : 1); ++part)
            if (const QWidget* control = panel->Control(def.previewId + part)) {
                columnOf[control] = XlColumnName(def.column);
                fieldOf[control] = def.field + part;
            }
    std::vector<QWidget*> shown;
    for (QWidget* w : face->TabChain()) {
        shown.push_back(w);
        const FaceCaption caption = face->CaptionOf(w);
        const auto column = columnOf.find(w);
        EXPECT_EQ(w->toolTip().toStdString(),
                  column == columnOf.end() ? caption.text
                                           : "Column " + column->second + ": " + caption.text);
        if (!caption.inBox)
            continue; // the header's marks, or a column whose field has no box (as in the popup)
        const QRectF at = face->FaceInches(w);
        const auto inside = [&at](const FaceRect& box) {
            return at.left() >= box.left - 0.01 && at.right() <= box.right + 0.01 &&
                   at.top() >= box.top - 0.01 && at.bottom() <= box.bottom + 0.01;
        };
        // Or inside the box the face fills its value in, where one its neighbours close is wider
        // than the cell of rules about it (1099-B's box 1a).
        const auto field = fieldOf.find(w);
        const bool inValueBox =
            field != fieldOf.end() &&
            std::any_of(face->Face().fill.begin(), face->Face().fill.end(),
                        [&](const FillItem& item) {
                            return item.fields[0] == field->second &&
                                   item.box.right > item.box.left && inside(item.box);
                        });
        EXPECT_TRUE(inside(caption.box) || inValueBox) << name << ": " << caption.text;
    }
    EXPECT_FALSE(shown.empty());
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << name << ": " << shown[i]->toolTip().toStdString() << " / "
                << shown[j]->toolTip().toStdString();
}

// A city beside its state shows whole at rest where the face has room, as in the popup: the
// state's list shows its abbreviation, the city taking the room.
TEST_P(ImportPreviewPicture, ACityBesideItsStateShowsWhole) {
    const FormId formId = GetParam();
    if (kFormsWithoutFace.count(formId))
        GTEST_SKIP() << "no face";
    const XlFormLayout& layout = *GetXlFormLayout(formId);
    const layout::FormLayout* form = layout::GetFormLayout(formId);
    ASSERT_TRUE(form);
    const std::string name = GetFormDefinition(formId).info.longName;
    const std::set<int> cities = {form->roles.payerCity, form->roles.recipientCity};
    const std::set<int> states = {form->roles.payerState, form->roles.recipientState};
    FixtureSheet sheet{"Sheet1", {}};
    for (const XlColumnSpec& def : layout.columns) {
        const std::string column = XlColumnName(def.column);
        sheet.cells.push_back(Text(0, column.c_str(), def.caption));
        if (cities.count(def.field))
            sheet.cells.push_back(Text(1, column.c_str(), "MANCHESTER-BY-THE-SEA"));
        else if (states.count(def.field))
            sheet.cells.push_back(Text(1, column.c_str(), "MA"));
    }
    CImportDialog dialog(formId);
    CImportPanel* panel = dialog.Panel();
    TestAlignment(dialog, sheet, QString::fromStdString(name) + QStringLiteral("-city.xlsx"));
    int checked = 0;
    for (const XlColumnSpec& def : layout.columns) {
        const QWidget* control = panel->Control(def.previewId);
        if (!control || !control->isVisibleTo(&dialog))
            continue;
        const auto* city = qobject_cast<const QLineEdit*>(control);
        if (city && cities.count(def.field)) {
            ++checked;
            EXPECT_EQ(city->text(), QStringLiteral("MANCHESTER-BY-THE-SEA")) << name;
            EXPECT_LE(CPicturePanel::WholeTextSize(city).width(), city->width())
                << name << " column " << def.caption << " cuts the city at rest";
        }
        const auto* list = qobject_cast<const QComboBox*>(control);
        if (list && states.count(def.field)) {
            EXPECT_EQ(ShownChoice(*list), QStringLiteral("MA")) << name;
        }
    }
    EXPECT_GT(checked, 0) << name;
}

INSTANTIATE_TEST_SUITE_P(EveryImport, ImportPreviewPicture,
                         ::testing::ValuesIn(GetImportableForms()),
                         [](const ::testing::TestParamInfo<FormId>& param) {
                             std::string n = GetFormDefinition(param.param).info.longName;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return "F" + n;
                         });

} // namespace
