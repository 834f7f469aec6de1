#pragma once

class QCoreApplication;

// A one-line field shows its value from the first character once the user leaves it (Tab, a
// click elsewhere) and whenever the program sets or shows it: a long value scrolled to its end
// reads as another value ("ALK TRANSMITTER CO"). That holds in the dialogs and in the views of
// the main window alike. While the field holds the focus it scrolls as typing needs. Spin boxes,
// dates and list cell editors place their own cursors and are left alone. Installed once for
// the whole application (by the program's start, and by the dialog base and the dialog runner,
// so that a dialog has it however it is opened); installing again does nothing.
void InstallFieldStartRule(QCoreApplication* application);

// The objectName of the rule, a child of the application while installed.
inline constexpr const char* kFieldStartRuleName = "pwFieldStartRule";
