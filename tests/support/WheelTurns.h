#pragma once

class QWidget;

namespace testing_support {

// Turns the mouse wheel over the centre of `widget` (120 a notch; negative towards the user) as
// the window system does, so Qt handles it as a user's turn: the focus it gives, the widget
// under the pointer, and the parents it hands the turn on to. The widget's window is shown.
void TurnWheelOver(QWidget* widget, int delta);

} // namespace testing_support
