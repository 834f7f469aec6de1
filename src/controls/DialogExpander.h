#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Shows or hides the lower part of a dialog under a toggle button: shrunk, the dialog ends just
// below a marker control; expanded, it has its full size. The button's caption switches between
// its own text and that of a hidden caption control. Controls are found by control id.
class CDialogExpander {
public:
    void Initialize(QWidget* dialog, bool startExpanded, int buttonId, int markerId,
                    int alternateCaptionId);
    void Toggle();
    bool IsInitialised() const { return m_initialised; }
    bool IsExpanded() const { return m_expanded; }

private:
    bool m_initialised = false;
    bool m_expanded = false;
    int m_buttonId = 0;
    int m_markerId = 0;
    int m_alternateCaptionId = 0;
    QWidget* m_dialog = nullptr;
    QString m_shrunkCaption;
    QString m_expandedCaption;
    QRect m_full;
};

// Cuts the dialog's height so that it ends just below the control.
void ShrinkDialogToControl(QWidget* dialog, int controlId);
// The dialog's child with that control id, or null.
QWidget* FindControlById(QWidget* dialog, int controlId);
