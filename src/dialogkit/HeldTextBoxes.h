#pragma once

#include <QString>

#include <vector>

class QWidget;

// A box whose text a dialog stores, and the words the dialog names it by (its label).
struct StoredTextBox {
    QWidget* box = nullptr; // a QLineEdit or an editable QComboBox
    QString caption;
};

// The refusal of the first box whose text holds a character the document cannot hold, in the
// words the record popup's Ok says it ("\"SPRING中FIELD\" in box \"City\" holds \"中\", …"), and
// that box; no box and no words where every text is held. A text read from a file is held, so
// only what the filer typed or pasted is ever refused.
struct NotHeldBox {
    QWidget* box = nullptr;
    QString refusal;
};
NotHeldBox FindTextNotHeld(const std::vector<StoredTextBox>& boxes);

// Before a dialog stores its boxes: true where every text is held. Otherwise the refusal is said
// under the dialog's caption with the error icon and the box takes the focus, in sight, so the
// filer can mend it; the caller stores nothing.
bool TextsHeldOrRefuse(const std::vector<StoredTextBox>& boxes, const QString& caption);

// Puts the focus in a box, scrolled into sight where it lies in a scroll area.
void FocusInSight(QWidget* box);

// A box's refusal: "\"<typed>\" in box \"<caption>\" <why>".
QString BoxRefusalText(const QString& typed, const QString& caption, const QString& why);
