#pragma once

class QCoreApplication;

// No drop-down list, spin box or date field changes on a turn of the mouse wheel unless the
// user gave it the focus (a click, Tab, Shift+Tab or a shortcut, or typing in it): the turn
// scrolls what holds the control instead, as it does over a label. Installed once for the whole
// application, by the application object at start-up; installing again does nothing.
void InstallWheelGuard(QCoreApplication* application);

// The objectName of the guard, a child of the application while installed.
inline constexpr const char* kWheelGuardName = "pwWheelGuard";
