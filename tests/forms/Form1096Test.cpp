// The Form 1096 view: its 50 items in the document's store 0 and its seven files beside the
// program.
#include "FormsTestSupport.h"
#include "../entry/FaceGlyphs.h"

#include "app/InstallViews.h"
#include "app/MainFrm.h"
#include "app/Panelwright.h"
#include "controls/HotEdit.h"
#include "dialogkit/FieldStartRule.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/ViewData.h"
#include "controls/PictureControl.h"
#include "dialogkit/BaseDialog.h"
#include "forms/1096.h"
#include "controls/PicturePanel.h"
#include "print/FacePicture.h"
#include "support/FieldStart.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using forms_test::DocumentFixture;
using testing_support::DrawnFromItsStart;
using testing_support::ShowActive;
using testing_support::TypeAndLeave;

namespace {

// Edits of items 0-2 and 4-13, in store order.
const int kEditIds[] = {2842, 2843, 2844, 2846, 2847, 2848, 2643,
                        2644, 5500, 5501, 5502, 5503, 5504};
const int kEditItems[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

class Form1096Test : public ::testing::Test {
protected:
    C1096* AddView(bool firstOfRun) {
        g_formViewNeedsSetup[ToFormIndex(FormId::F1096)] = firstOfRun ? 1 : 0;
        return static_cast<C1096*>(m_fixture.AddView(C1096::kViewNumber));
    }
    static QLineEdit* Edit(C1096* view, int id) {
        return qobject_cast<QLineEdit*>(view->GetControl(id));
    }
    static QComboBox* State(C1096* view) {
        return qobject_cast<QComboBox*>(view->GetControl(C1096::kStateComboId));
    }
    static QCheckBox* Check(C1096* view, int id) {
        return qobject_cast<QCheckBox*>(view->GetControl(id));
    }

    DocumentFixture m_fixture;
};

// Each longer than its field is wide; typed letters become capitals, so typed as capitals.
const QString kLongContact = QStringLiteral("MARGARET WORTHINGTON-FITZGERALD OF ACCOUNTS PAYABLE");
const QString kLongPhone = QStringLiteral("(217) 555-0100 EXT 4477 ACCOUNTS PAYABLE DESK");
const QString kLongEmail = QStringLiteral("ACCOUNTS.PAYABLE@NORTHERN-PRAIRIE-HOLDINGS.EXAMPLE");

// The filer types a long contact name, telephone number and e-mail address, each left with
// Tab, then the program loads them again from the saved document while the filer is in another
// field: every one shows from its first character. `reopen` saves the document at the path,
// starts a new one and opens the path.
void LongContactFieldsShowFromTheirStart(C1096* view,
                                         const std::function<void(const QString&)>& reopen) {
    auto* zip = qobject_cast<QLineEdit*>(view->GetControl(2846));
    auto* contact = qobject_cast<QLineEdit*>(view->GetControl(2847));
    auto* phone = qobject_cast<QLineEdit*>(view->GetControl(2848));
    auto* email = qobject_cast<QLineEdit*>(view->GetControl(2643));
    ASSERT_TRUE(zip && contact && phone && email);
    TypeAndLeave(zip, contact, kLongContact);
    EXPECT_TRUE(DrawnFromItsStart<CHotEdit>(contact)) << "contact left";
    TypeAndLeave(contact, phone, kLongPhone);
    EXPECT_TRUE(DrawnFromItsStart<CHotEdit>(phone)) << "telephone left";
    TypeAndLeave(phone, email, kLongEmail);
    EXPECT_TRUE(DrawnFromItsStart<CHotEdit>(email)) << "e-mail left";
    // Tab went on to the fax field, where the filer stays.
    QWidget* fax = view->GetControl(2644);
    ASSERT_TRUE(fax->hasFocus());

    reopen(testing_support::NewTempFolder(QStringLiteral("ten")) + QStringLiteral("/long.ten"));
    EXPECT_TRUE(fax->hasFocus());
    EXPECT_EQ(contact->text(), kLongContact);
    EXPECT_EQ(phone->text(), kLongPhone);
    EXPECT_EQ(email->text(), kLongEmail);
    EXPECT_TRUE(DrawnFromItsStart<CHotEdit>(contact)) << "contact loaded";
    EXPECT_TRUE(DrawnFromItsStart<CHotEdit>(phone)) << "telephone loaded";
    EXPECT_TRUE(DrawnFromItsStart<CHotEdit>(email)) << "e-mail loaded";
}

TEST_F(Form1096Test, FirstStartWithoutFilesShowsNothing) {
    C1096* view = AddView(true);
    for (int id : kEditIds)
        EXPECT_EQ(Edit(view, id)->text(), QString()) << id;
    EXPECT_EQ(State(view)->currentText(), QString());
    for (QCheckBox* box : view->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked());
    QTest::keyClicks(Edit(view, 2842), QStringLiteral("acme co"));
    EXPECT_EQ(Edit(view, 2842)->text(), QStringLiteral("ACME CO"));
    EXPECT_TRUE(m_fixture.Doc().IsModified());
}

TEST_F(Form1096Test, FiftyItemsGoIntoStoreZeroAndComeBackFromAFile) {
    C1096* view = AddView(false);
    for (size_t i = 0; i < std::size(kEditIds); ++i)
        Edit(view, kEditIds[i])->setText(QStringLiteral("V%1").arg(kEditItems[i]));
    State(view)->setCurrentIndex(16);    // ILLINOIS
    Check(view, 2852)->setChecked(true); // 1097-BTC, item 16
    Check(view, 1062)->setChecked(true); // 5498-SA, item 49

    const QString path =
        testing_support::NewTempFolder(QStringLiteral("ten")) + QStringLiteral("/1096.ten");
    QString error;
    ASSERT_TRUE(m_fixture.Doc().SaveDocument(path, &error)) << error.toStdString();
    const CViewData& store = *m_fixture.Doc().GetViewData(FormId::F1096);
    ASSERT_EQ(store.GetCount(), C1096::kItemCount);
    for (size_t i = 0; i < std::size(kEditItems); ++i)
        EXPECT_EQ(store.GetAt(kEditItems[i])->GetText(), "V" + std::to_string(kEditItems[i]));
    EXPECT_EQ(store.GetAt(3)->GetText(), "ILLINOIS");
    EXPECT_EQ(store.GetAt(3)->GetSelection(), 16);
    for (int item = 14; item < 50; ++item) {
        const bool checked = item == 16 || item == 49;
        EXPECT_EQ(store.GetAt(item)->GetCheck(), checked ? 1 : 0) << item;
        EXPECT_EQ(store.GetAt(item)->GetText(), checked ? "1" : "0") << item;
    }

    m_fixture.Doc().NewDocument();
    EXPECT_EQ(Edit(view, 5504)->text(), QString());
    EXPECT_FALSE(Check(view, 2852)->isChecked());
    ASSERT_TRUE(m_fixture.Doc().OpenDocument(path, &error)) << error.toStdString();
    for (size_t i = 0; i < std::size(kEditIds); ++i)
        EXPECT_EQ(Edit(view, kEditIds[i])->text(), QStringLiteral("V%1").arg(kEditItems[i]));
    EXPECT_EQ(State(view)->currentIndex(), 16);
    EXPECT_EQ(State(view)->currentText(), QStringLiteral("ILLINOIS"));
    EXPECT_TRUE(Check(view, 2852)->isChecked());
    EXPECT_TRUE(Check(view, 1062)->isChecked());
    EXPECT_FALSE(Check(view, 2851)->isChecked());
}

TEST_F(Form1096Test, SaveButtonsWriteSevenFilesThatTheNextRunReadsBack) {
    C1096* view = AddView(true);
    const struct {
        int editId;
        int saveId;
        const char* file;
        const char* text;
    } kOneLine[] = {
        {2847, C1096::kSaveContactId, "1096 contact.txt", "PAT DOE"},
        {2848, C1096::kSavePhoneId, "1096 phone.txt", "555-0100"},
        {2643, C1096::kSaveEmailId, "1096 email.txt", "PAT@EXAMPLE.COM"},
        {2644, C1096::kSaveFaxId, "1096 fax.txt", "555-0101"},
        {C1096::kTitleEditId, C1096::kSaveTitleId, "1096 title.txt", "OWNER"},
        {C1096::kDateEditId, C1096::kSaveDateId, "1096 date.txt", "01/31/2026"},
    };
    for (const auto& f : kOneLine) {
        Edit(view, f.editId)->setText(QString::fromLatin1(f.text));
        QTest::mouseClick(view->GetControl(f.saveId), Qt::LeftButton);
        EXPECT_EQ(testing_support::ReadAll(GetProgramFilePath(QString::fromLatin1(f.file))),
                  QByteArray(f.text) + "\r\n");
    }
    Edit(view, 2842)->setText(QStringLiteral("ACME"));
    Edit(view, 2843)->setText(QStringLiteral("1 MAIN ST"));
    Edit(view, 2844)->setText(QStringLiteral("SPRINGFIELD"));
    State(view)->setCurrentIndex(16);
    Edit(view, 2846)->setText(QStringLiteral("62701"));
    view->OnSaveFiler();
    EXPECT_EQ(testing_support::ReadAll(GetProgramFilePath(QStringLiteral("1096 filer.txt"))),
              QByteArray("ACME\r\n1 MAIN ST\r\nSPRINGFIELD\r\n16\r\n62701\r\n"));

    // A new document empties the filer and contact fields; title and date live only in files.
    m_fixture.Doc().NewDocument();
    EXPECT_EQ(Edit(view, 2842)->text(), QString());
    EXPECT_EQ(Edit(view, 2847)->text(), QString());
    EXPECT_EQ(Edit(view, C1096::kTitleEditId)->text(), QStringLiteral("OWNER"));

    // The next run reads every file back.
    C1096* next = AddView(true);
    EXPECT_EQ(Edit(next, 2842)->text(), QStringLiteral("ACME"));
    EXPECT_EQ(State(next)->currentIndex(), 16);
    EXPECT_EQ(Edit(next, 2846)->text(), QStringLiteral("62701"));
    for (const auto& f : kOneLine)
        EXPECT_EQ(Edit(next, f.editId)->text(), QString::fromLatin1(f.text));
}

// The view as the main frame attaches it, the field rule installed as the program's start
// installs it: the contact saved in its file shows from its start as the view first shows,
// then the fields typed and loaded.
TEST_F(Form1096Test, LongContactFieldsShowFromTheirStart) {
    InstallFieldStartRule(QCoreApplication::instance());
    testing_support::WriteAll(GetProgramFilePath(QStringLiteral("1096 contact.txt")),
                              kLongContact.toLatin1() + "\r\n");
    C1096* view = AddView(true);
    view->resize(900, 700);
    ShowActive(*view);
    auto* contact = Edit(view, 2847);
    EXPECT_EQ(contact->text(), kLongContact);
    EXPECT_TRUE(DrawnFromItsStart<CHotEdit>(contact)) << "contact read from its file";

    LongContactFieldsShowFromTheirStart(view, [this](const QString& path) {
        CPanelwrightDoc& doc = m_fixture.Doc();
        QString error;
        ASSERT_TRUE(doc.SaveDocument(path, &error)) << error.toStdString();
        doc.NewDocument();
        ASSERT_TRUE(doc.OpenDocument(path, &error)) << error.toStdString();
    });
}

// The same through the program's start and its main window, with its File commands.
TEST(Form1096ProgramTest, LongContactFieldsShowFromTheirStart) {
    platform::ScopedRecordingUi ui;
    // Whatever an earlier test installed goes: the start installs the rule.
    delete QCoreApplication::instance()->findChild<QObject*>(
        QLatin1String(kFieldStartRuleName), Qt::FindDirectChildrenOnly);
    InstallFormViews();
    CPanelwrightApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("panelwright")}));
    CMainFrame* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    ShowActive(*frame);
    frame->SwitchToView(C1096::kViewNumber);
    auto* view = dynamic_cast<C1096*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    LongContactFieldsShowFromTheirStart(view, [frame, view](const QString& path) {
        ASSERT_TRUE(frame->OnFileSaveAs(path));
        ASSERT_TRUE(frame->OnFileNew());
        EXPECT_EQ(qobject_cast<QLineEdit*>(view->GetControl(2847))->text(), QString());
        ASSERT_TRUE(frame->OnFileOpen(path));
    });
    EXPECT_EQ(frame->GetActiveView(), view);
    app.ExitInstance();
}

// A state line that is no number selects no state, not the first entry.
TEST_F(Form1096Test, AFilerFileWithoutAStateNumberShowsNoState) {
    testing_support::WriteAll(GetProgramFilePath(QStringLiteral("1096 filer.txt")),
                              "ACME\r\n\r\n\r\nIL\r\n\r\n");
    C1096* view = AddView(true);
    EXPECT_EQ(Edit(view, 2842)->text(), QStringLiteral("ACME"));
    EXPECT_EQ(State(view)->currentIndex(), -1);
}

// The view shows the face of Form 1096 at its own size, every field on its box of the face.
TEST_F(Form1096Test, ControlsLieOnTheBoxesOfTheFace) {
    C1096* view = AddView(false);
    view->resize(1100, 900);
    view->show();
    for (int id : kEditIds)
        Edit(view, id)->setText(QStringLiteral("1234 NORTHWESTERN BOULEVARD APARTMENT 56"));
    CPicturePanel* face = view->Face();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->Picture()->GetPictureSize(), QSize(1006, 1381));
    EXPECT_EQ(face->Picture()->size(), QSize(1006, 1381));

    const QString dir = testing_support::NewTempFolder(QStringLiteral("ui"));
    const QString grab = QDir(dir).filePath(QStringLiteral("1096-view.png"));
    ASSERT_TRUE(face->grab().save(grab));
    testing_support::SaveArtifact(QStringLiteral("ui"), QStringLiteral("1096-view.png"), grab);

    std::vector<QWidget*> shown;
    for (QWidget* w : face->TabChain()) {
        shown.push_back(w);
        const FaceCaption caption = face->CaptionOf(w);
        ASSERT_TRUE(caption.inBox) << w->property("controlId").toInt();
        // The face prints no caption in the filer's box: those tool tips stay empty.
        EXPECT_EQ(w->toolTip().toStdString(), caption.text);
        const QRectF at = face->FaceInches(w);
        EXPECT_TRUE(at.left() >= caption.box.left - 0.01 && at.right() <= caption.box.right + 0.01 &&
                    at.top() >= caption.box.top - 0.01 && at.bottom() <= caption.box.bottom + 0.01)
            << caption.text;
    }
    // 49 visible store controls (the box-5 mark is hidden), the title and the date.
    EXPECT_EQ(shown.size(), 51u);
    // None covers a text of the face: a caption, a box number, a "$" sign or a leader.
    const QImage texts = face_glyphs::TextsOfPicture(*face);
    for (QWidget* w : shown)
        if (const std::optional<QPoint> ink = face_glyphs::InkUnder(*face, texts, w->geometry()))
            ADD_FAILURE() << ControlId(w) << " at " << w->x() << "," << w->y() << " " << w->width()
                          << "x" << w->height() << " covers \"" << face_glyphs::TextAt(*face, *ink)
                          << "\" at " << ink->x() << "," << ink->y();
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->toolTip().toStdString() << " / " << shown[j]->toolTip().toStdString();
}

// The seven save buttons lie beside the entries they save, never over the sentence the filer
// signs under (nor over another control).
TEST_F(Form1096Test, SaveButtonsLeaveThePerjurySentenceReadable) {
    C1096* view = AddView(false);
    view->resize(1100, 900);
    view->show();
    CPicturePanel* face = view->Face();
    ASSERT_TRUE(face);
    const FormPicture& picture = face->PictureData();
    const QImage image = DrawFormPicture(picture.imageId, 1.0);
    ASSERT_FALSE(image.isNull());
    // The sentence's lines as printed: the runs of rows with ink between the rule above it
    // (5.83 in) and the signature captions (6.37 in), each as wide as its ink.
    std::vector<QRectF> lines;
    const int from = static_cast<int>(FaceInchesToPicture(picture, 5.845, 0).y);
    const int to = static_cast<int>(FaceInchesToPicture(picture, 6.30, 0).y);
    QRect ink;
    for (int y = from; y <= to + 1; ++y) {
        QRect row;
        for (int x = 0; y <= to && x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                row |= QRect(x, y, 1, 1);
        if (!row.isEmpty()) {
            ink |= row;
            continue;
        }
        if (ink.isEmpty())
            continue;
        const PicturePoint a = PictureToFaceInches(picture, ink.left(), ink.top());
        const PicturePoint b = PictureToFaceInches(picture, ink.right() + 1, ink.bottom() + 1);
        lines.emplace_back(QPointF(a.x, a.y), QPointF(b.x, b.y));
        ink = QRect();
    }
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_GT(lines[0].width(), 6.0); // the long first line
    ASSERT_LT(lines[1].width(), 1.0); // "and complete."

    const QList<QPushButton*> buttons = face->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 7);
    for (QPushButton* button : buttons) {
        const QRectF at = face->FaceInches(button);
        const int id = ControlId(button);
        for (const QRectF& line : lines)
            EXPECT_FALSE(at.intersects(line))
                << id << ": " << at.top() << " to " << at.bottom() << " in, the line "
                << line.top() << " to " << line.bottom() << " in";
        for (QWidget* control : face->TabChain())
            EXPECT_FALSE(button->geometry().intersects(control->geometry()))
                << id << " / " << control->toolTip().toStdString();
    }
}

} // namespace
