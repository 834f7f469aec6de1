#include "controls/DialogExpander.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {

QString ControlText(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return QString();
}

} // namespace

QWidget* FindControlById(QWidget* dialog, int controlId) {
    if (!dialog || controlId == 0)
        return nullptr;
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (child->property("controlId").toInt() == controlId)
            return child;
    return nullptr;
}

void ShrinkDialogToControl(QWidget* dialog, int controlId) {
    QWidget* control = FindControlById(dialog, controlId);
    if (!dialog || !control)
        return;
    const QPoint bottom = control->mapTo(dialog, QPoint(0, control->height()));
    dialog->resize(dialog->width(), bottom.y());
}

void CDialogExpander::Initialize(QWidget* dialog, bool startExpanded, int buttonId, int markerId,
                                 int alternateCaptionId) {
    if (!dialog)
        return;
    m_dialog = dialog;
    m_buttonId = buttonId;
    m_markerId = markerId;
    m_alternateCaptionId = alternateCaptionId;
    m_initialised = true;
    m_expanded = true;
    m_full = dialog->geometry();
    m_shrunkCaption = ControlText(FindControlById(dialog, buttonId));
    QWidget* alternate = FindControlById(dialog, alternateCaptionId);
    m_expandedCaption = ControlText(alternate);
    if (alternate)
        alternate->hide();
    if (QWidget* marker = FindControlById(dialog, markerId))
        marker->hide();
    if (startExpanded) {
        if (auto* button = qobject_cast<QAbstractButton*>(FindControlById(dialog, buttonId)))
            button->setText(m_expandedCaption);
    } else {
        Toggle();
    }
}

void CDialogExpander::Toggle() {
    if (!m_initialised)
        return;
    m_expanded = !m_expanded;
    if (m_expanded)
        m_dialog->resize(m_full.size());
    else
        ShrinkDialogToControl(m_dialog, m_markerId);
    if (auto* button = qobject_cast<QAbstractButton*>(FindControlById(m_dialog, m_buttonId)))
        button->setText(m_expanded ? m_expandedCaption : m_shrunkCaption);
}
