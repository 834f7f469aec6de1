#pragma once

#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

class QWidget;

namespace testing_support {

// Whether the field draws its text from the first character: over its first characters, its
// picture is that of `reference` (a field of the same kind, beside it) given the field's look
// and size and only those characters, which fit, so nothing can scroll them.
testing::AssertionResult DrawnFromItsStart(QLineEdit* field, QLineEdit& reference);

// The same, with a reference field of the class `Edit`.
template <class Edit> testing::AssertionResult DrawnFromItsStart(QLineEdit* field) {
    Edit reference(field->parentWidget());
    return DrawnFromItsStart(field, reference);
}

// Shows the window and waits until it is the active one, as a window the user works in, the
// mouse pointer off its fields.
void ShowActive(QWidget& window);

// Tabs into the field from the control before it in the tab order, types the text and tabs on.
void TypeAndLeave(QWidget* before, QLineEdit* field, const QString& text);

// Types a text by keys, each character with the key and the text a keyboard that has it sends
// ("中" too, which QTest::keyClicks cannot type).
void TypeByKeys(QWidget* box, const QString& text);

} // namespace testing_support
