#pragma once

#include <functional>

class QDialog;

// Every dialog a record view opens runs through here, so a test can answer it in place of a
// user: the installed runner gets the dialog and returns its result code.
namespace forms {

using DialogRunner = std::function<int(QDialog& dialog)>;

// The dialog's own modal loop, or the installed runner.
int RunModal(QDialog& dialog);

// Installs a runner for the lifetime of the object.
class ScopedDialogRunner final {
public:
    explicit ScopedDialogRunner(DialogRunner runner);
    ~ScopedDialogRunner();
    ScopedDialogRunner(const ScopedDialogRunner&) = delete;
    ScopedDialogRunner& operator=(const ScopedDialogRunner&) = delete;

private:
    DialogRunner m_previous;
};

} // namespace forms

class QWidget;

namespace forms {
// The first child of a view or dialog that carries the control id; null when none does.
QWidget* FindControl(const QWidget* parent, int id);
} // namespace forms
