// Form 1099-B keyed through its popup: an amount typed where the picture shows box 8 or box 9
// lands in that box of the record, of the electronic file's B record and of Copy B.
#include "entry/RecordPopup.h"

#include "../fire/FireTestSupport.h"
#include "../pdf/FormCopiesSupport.h"
#include "../pdf/PdfTestSupport.h"
#include "controls/PicturePanel.h"
#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "fire/FireFileWriter.h"
#include "fire/FireForms.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceList.h"
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfGenerator.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace b = layout::f1099b;

// The face's box whose caption starts with `number` (" 8 Profit or (loss)…"), on a copy.
std::optional<FaceRect> NumberedBox(const FormFace& face, const std::string& copy,
                                    const std::string& number) {
    for (const FaceItem& item : face.items) {
        if (item.kind != FaceItem::Text || item.media == FaceMedia::Pdf ||
            !ShowsOnCopy(item.copies, copy))
            continue;
        const FaceCaption caption = FaceCaptionAt(face, copy, item.top + 0.02f, item.left + 0.02f);
        std::string text = caption.text;
        text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
        if (caption.inBox && text.rfind(number, 0) == 0 && text.size() > number.size() &&
            text[number.size()] == ' ')
            return caption.box;
    }
    return std::nullopt;
}

// The popup's edit lying on a face box, by the centre of its place on the picture.
QLineEdit* EditOnBox(const CRecordPopup& popup, const FaceRect& box) {
    QLineEdit* found = nullptr;
    for (const auto& f : popup.Layout().fields) {
        auto* edit = qobject_cast<QLineEdit*>(popup.FieldWidget(f.field));
        if (!edit || !edit->isVisibleTo(&popup))
            continue;
        const QPointF c = popup.PicturePanel()->FaceInches(edit).center();
        if (c.x() > box.left && c.x() < box.right && c.y() > box.top && c.y() < box.bottom) {
            EXPECT_EQ(found, nullptr) << "two edits on one box";
            found = edit;
        }
    }
    return found;
}

struct Keyed {
    const char* number; // the box on the face
    int field;          // the record's field of that box
    const char* typed;
    const char* filed; // the B record's twelve digits
    char code;         // the box's amount code in the electronic file
};

TEST(Popup1099B, Boxes8And9TypedWhereThePictureShowsThemFillTheirOwnBoxes) {
    const Keyed keyed[] = {{"8", b::kBox8, "1808.08", "000000180808", '9'},
                           {"9", b::kBox9, "2909.09", "000000290909", 'A'}};
    const pdf_test::FormCopyCase& copyCase = *std::find_if(
        pdf_test::FormCopyCases().begin(), pdf_test::FormCopyCases().end(),
        [](const pdf_test::FormCopyCase& c) { return std::string(c.artifact) == "1099-B"; });
    RecordTable table{pdf_test::LongestRecord(copyCase, pdf_test::Recipient::DomesticLongest)};
    for (const Keyed& k : keyed)
        table[0][static_cast<size_t>(k.field)].clear();
    // A record the popup takes answers box 2's term and box 6 once each.
    table[0][b::kBox2LongTerm] = "0";
    table[0][b::kBox6NetProceeds] = "0";

    // The popup as the record view opens it; each amount typed into the edit on its box.
    auto popup = CreateRecordPopup(FormId::F1099B, nullptr, 0, &table);
    ASSERT_TRUE(popup && popup->PicturePanel());
    popup->show();
    popup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
    const CPicturePanel& panel = *popup->PicturePanel();
    for (const Keyed& k : keyed) {
        const std::optional<FaceRect> box =
            NumberedBox(panel.Face(), panel.PictureData().copy, k.number);
        ASSERT_TRUE(box) << "box " << k.number;
        QLineEdit* edit = EditOnBox(*popup, *box);
        ASSERT_NE(edit, nullptr) << "no edit on box " << k.number;
        QTest::mouseClick(edit, Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::keyClicks(edit, QString::fromLatin1(k.typed));
    }
    QTest::mouseClick(popup->OkButton(), Qt::LeftButton);
    ASSERT_EQ(popup->result(), QDialog::Accepted);
    for (const Keyed& k : keyed)
        EXPECT_EQ(table[0][static_cast<size_t>(k.field)], k.typed) << "box " << k.number;

    // The B record: each amount under its box's amount code of the payment year.
    const FireFormDescriptor& fire = *FindFireForm(FormId::F1099B);
    const TableRecords records(table, g_formFieldCount[FormId::F1099B]);
    const FireWriteResult written =
        WriteFireFile(fire, fire_test::StandardOptions(QStringLiteral("1099-B-popup.txt")), records);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    const QList<QByteArray> lines = testing_support::ReadAll(written.path).split('\n');
    const auto bRecord = std::find_if(lines.begin(), lines.end(),
                                      [](const QByteArray& line) { return line.startsWith('B'); });
    ASSERT_NE(bRecord, lines.end());
    const std::string record = bRecord->toStdString();
    const int year = std::stoi(written.paymentYear);
    for (const Keyed& k : keyed) {
        const auto amount =
            std::find_if(fire.amounts.begin(), fire.amounts.end(),
                         [&](const FireAmountSpec& a) { return a.field == k.field; });
        ASSERT_NE(amount, fire.amounts.end()) << "box " << k.number;
        ASSERT_TRUE(FireAmountInYear(*amount, year)) << "box " << k.number;
        EXPECT_EQ(amount->code, k.code) << "box " << k.number;
        const size_t first = 55 + 12 * static_cast<size_t>(FireAmountSlot(k.code));
        EXPECT_EQ(record.substr(first - 1, 12), k.filed)
            << "box " << k.number << ", amount code " << amount->code;
    }

    // Copy B: each amount inside its box.
    pdf_test::DocumentFixture doc;
    doc.Store(FormId::F1099B, table);
    PdfJob job;
    job.outputPath = platform::JoinPath(testing_support::NewTempFolder(QStringLiteral("1099b")),
                                        QStringLiteral("copy-b.pdf"));
    job.form = FormId::F1099B;
    job.copy = PrintCopy::B;
    job.taxYear = written.paymentYear;
    job.entries = "1";
    job.pageCount = 1;
    job.leftOffset = copyCase.leftOffset;
    job.topOffset1 = copyCase.topOffset;
    PdfGenerator generator(job);
    ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
    pdf_test::SaveArtifacts(job.outputPath, QStringLiteral("1099-B-popup-boxes-8-9"));
    const pdf_test::PdfPages pdf = pdf_test::ReadPdf(job.outputPath);
    ASSERT_TRUE(pdf.opened);
    const PdfFormLayout& copy = pdf_test::LayoutOf(copyCase);
    for (const Keyed& k : keyed) {
        const std::optional<FaceRect> box = NumberedBox(copy.face(), "B", k.number);
        ASSERT_TRUE(box) << "box " << k.number << " of Copy B";
        EXPECT_TRUE(pdf_test::SitsInBox(pdf, 0, k.typed, copy.faceTop + box->top, box->left,
                                        copy.faceTop + box->bottom, box->right))
            << "box " << k.number;
    }
}

} // namespace
