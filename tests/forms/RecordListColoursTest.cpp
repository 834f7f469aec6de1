// The record list of a form view as the user sees it: the hint while empty, striped rows after.
#include "FormsTestSupport.h"

#include "controls/ColoredListCtrl.h"
#include "entry/RecordPopup.h"
#include "forms/RecordView.h"
#include "document/RecordTable.h"
#include "document/ViewData.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formview/FormOptions.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

QImage GrabList(QTableView* list) {
    return list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int DarkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += QColor(image.pixel(x, y)).lightness() < 100;
    return dark;
}

TEST(RecordListColours, EmptyViewShowsTheHintAndRecordsShowStripes) {
    forms_test::DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    view->resize(900, 600);
    view->show();
    QTableView* list = view->GetRecordList();
    ASSERT_NE(dynamic_cast<CColoredListCtrl*>(list), nullptr);
    QImage image = GrabList(list);
    EXPECT_GT(DarkPixels(image, image.rect()), 50);

    forms::ScopedDialogRunner runner([](QDialog& dialog) {
        if (auto* popup = dynamic_cast<CRecordPopup*>(&dialog))
            popup->OnClickedOk();
        return int(QDialog::Accepted);
    });
    view->OnAddRecord();
    view->OnAddRecord();
    ASSERT_EQ(list->model()->rowCount(), 2);
    list->clearSelection();
    image = GrabList(list);
    int shown = -1;
    for (int column = 0; column < list->model()->columnCount() && shown < 0; ++column)
        if (!list->isColumnHidden(column))
            shown = column;
    for (int row = 0; row < 2; ++row) {
        const QRect cell = list->visualRect(list->model()->index(row, shown));
        EXPECT_EQ(QColor(image.pixel(cell.right() - 2, cell.center().y())),
                  CColoredListCtrl::RowColour(row))
            << row;
        EXPECT_GT(DarkPixels(image, cell), 10) << row;
    }
    // The hint is gone under the rows.
    const QRect below(0, list->visualRect(list->model()->index(1, shown)).bottom() + 2, image.width(),
                      image.height() / 2);
    EXPECT_EQ(DarkPixels(image, below.intersected(image.rect())), 0);
    const QString png = testing_support::NewTempFolder(QStringLiteral("record-list")) +
                        QStringLiteral("/1099-NEC-record-list.png");
    ASSERT_TRUE(image.save(png));
    testing_support::SaveArtifact(QStringLiteral("ui"), QStringLiteral("1099-NEC-record-list.png"), png);
}

// A name longer than its column (one the filer narrowed), or one of two lines, shows whole under
// the mouse in every record view's list, its lines one above the other; a name the column shows
// whole needs no tip.
TEST(RecordListColours, ACutNameShowsWholeUnderTheMouse) {
    const std::string lender =
        "Northwind Educational Lending Cooperative\r\nStudent Loan Servicing Division North";
    const std::string winner = "Margarethe Wilhelmina Oyelaran Fenwick-Castellanos, Trustees of "
                               "the Fenwick Legacy Trust";
    const auto tipOver = [](QTableView* list, int row, int column) {
        list->scrollTo(list->model()->index(row, column));
        QApplication::processEvents();
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QHelpEvent hover(QEvent::ToolTip, cell.center(),
                         list->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list->viewport(), &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    int views = 0;
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormId formId = def->info.id;
        const layout::FormLayout* form = layout::GetFormLayout(formId);
        if (!form || !def->view)
            continue;
        forms_test::DocumentFixture fixture;
        RecordTable rows(2, layout::NewRecord(formId));
        rows[0][static_cast<size_t>(form->roles.payerName)] = lender;
        rows[0][static_cast<size_t>(form->roles.recipientName)] = winner;
        rows[1][static_cast<size_t>(form->roles.payerName)] = "Ann Lee";
        rows[1][static_cast<size_t>(form->roles.recipientName)] = "Bo Chen";
        int index = 0;
        CFormOptions::StoreRecords(*fixture.Doc().GetViewData(formId), index, rows,
                                   form->FieldCount());
        auto* view = dynamic_cast<CRecordView*>(fixture.AddView(def->info.viewNumber));
        if (!view)
            continue;
        SCOPED_TRACE(def->info.longName);
        ++views;
        view->resize(1000, 600);
        view->show();
        QApplication::processEvents();
        QTableView* list = view->GetRecordList();
        ASSERT_EQ(list->model()->rowCount(), 2);
        const struct {
            int field;
            QString whole;
        } names[] = {{form->roles.payerName,
                      QStringLiteral("Northwind Educational Lending Cooperative\nStudent Loan "
                                     "Servicing Division North")},
                     {form->roles.recipientName, QString::fromStdString(winner)}};
        // The rows as the list orders them: the long names' and the short ones'.
        const int longRow =
            list->model()->index(0, form->roles.payerName).data().toString().startsWith(
                QStringLiteral("Northwind"))
                ? 0
                : 1;
        list->horizontalHeader()->setStretchLastSection(false);
        for (const auto& name : names) {
            if (list->isColumnHidden(name.field) || list->columnWidth(name.field) == 0)
                continue;
            list->horizontalHeader()->setSectionResizeMode(name.field, QHeaderView::Interactive);
            list->setColumnWidth(name.field, 160);
            QApplication::processEvents();
            EXPECT_EQ(tipOver(list, longRow, name.field).toStdString(), name.whole.toStdString())
                << "field " << name.field;
        }
        if (formId == FormId::F1098E) {
            const QString png = testing_support::NewTempFolder(QStringLiteral("record-list")) +
                                QStringLiteral("/1098-E-record-list-names.png");
            ASSERT_TRUE(list->grab().save(png));
            testing_support::SaveArtifact(QStringLiteral("ui"),
                                          QStringLiteral("1098-E-record-list-names.png"), png);
            // A name shown whole has no tip.
            QToolTip::hideText();
            ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
            for (const auto& name : names)
                EXPECT_EQ(tipOver(list, 1 - longRow, name.field), QString())
                    << "field " << name.field;
        }
    }
    EXPECT_GT(views, 15);
}

} // namespace
