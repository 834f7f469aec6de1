// The record list of a form view as the user sees it: the hint while empty, striped rows after.
#include "FormsTestSupport.h"

#include "controls/ColoredListCtrl.h"
#include "entry/RecordPopup.h"
#include "forms/RecordView.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QTableView>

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

} // namespace
