#include "import/EmptyRowsDlg.h"

#include "controls/MultiLineEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CEmptyRowsDlg::CEmptyRowsDlg(QWidget* parent, const QString& text)
    : CBaseDialog(parent), m_text(text), m_edit(new CMultiLineEdit(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(QStringLiteral("Empty Rows"));
    SetControlId(this, kDialogId);
    auto* label = new QLabel(
        QStringLiteral("The following rows in excel were empty and not imported:"), this);
    SetControlId(label, -1);
    SetControlId(m_edit, kTextId);
    SetControlId(m_ok, 1);
    // long lines scroll instead of wrapping; Enter inserts a line break in the edit
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_edit->setPlainText(m_text);
    m_ok->setDefault(true);
    StyleButtonWithTip(m_ok, QStringLiteral("Ok"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit, 1);
    layout->addLayout(buttons);
    resize(520, 420);
}

bool CEmptyRowsDlg::EraseBackground(QPainter& painter) {
    return PaintWhiteBackground(painter);
}
