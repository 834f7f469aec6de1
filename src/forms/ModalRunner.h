#pragma once

#include "dialogkit/DialogRunner.h"

class QWidget;

// Every dialog a record view opens runs through the application's default runner, so a test can
// answer it in place of a user.
namespace forms {

using ::DialogRunner;
using ::RunModal;
using ::ScopedDialogRunner;

// The first child of a view or dialog that carries the control id; null when none does.
QWidget* FindControl(const QWidget* parent, int id);

} // namespace forms
