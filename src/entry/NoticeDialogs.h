#pragma once

#include "dialogkit/BaseDialog.h"
#include "formdefs/NoticeDef.h"

#include <QDialog>
#include <QPixmap>

#include <span>

class QLabel;
class QPushButton;

// The pictures of the notices, drawn at their pixel sizes: 1174 and 1175 (the 1099-NEC sheet
// headings of 2020 and 2021), 1041, 1121 and 1122 (Illinois, Florida and Alabama). A null
// pixmap for any other id.
QPixmap DrawNoticePicture(int bitmapId);

// Builds a notice's controls from its items; returns the OK button.
QPushButton* BuildNotice(QDialog* dialog, std::span<const NoticeItem> items);

// A notice of a form's definition, shown as its items place it.
class CNoticeDialog : public CBaseDialog {
    Q_OBJECT

public:
    explicit CNoticeDialog(const NoticeDef& notice, QWidget* parent = nullptr);
    QPushButton* OkButton() const { return m_ok; }

private:
    QPushButton* m_ok;
};

// "1099-NEC Import Potential Error": shown after a 1099-NEC import whose Box 1 amounts add up
// to 0.
class CHelp1099NEC final : public CNoticeDialog {
public:
    explicit CHelp1099NEC(QWidget* parent = nullptr);
};

// "Help with date format": how to type a date for electronic filing.
class CHelpDate final : public QDialog {
    Q_OBJECT

public:
    explicit CHelpDate(QWidget* parent = nullptr);
    QPushButton* OkButton() const { return m_ok; }

private:
    QPushButton* m_ok;
};

// "State Filing Mandates and Form 1099-K": the payees of Illinois, Florida and Alabama.
class CStateMandatesK final : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kIllinoisId = 5571;
    static constexpr int kFloridaId = 5572;
    static constexpr int kAlabamaId = 5573;

    CStateMandatesK(QWidget* parent, int illinoisCount, int floridaCount, int alabamaCount);
    QPushButton* OkButton() const { return m_ok; }

private:
    QPushButton* m_ok;
};
