#pragma once

#include <functional>

class QDialog;

// Runs a dialog modally and returns its result code. Every modal dialog of the views, the
// import, the PDF window and the FIRE wizards goes through one of these, so a test can answer it
// in place of a user.
using DialogRunner = std::function<int(QDialog& dialog)>;

// The given runner, or the dialog's own modal loop when it is empty.
int RunDialog(QDialog& dialog, const DialogRunner& runner);

// The default runner: the one installed by a ScopedDialogRunner, else the dialog's own loop.
int RunModal(QDialog& dialog);

// Installs a runner for RunModal for the lifetime of the object.
class ScopedDialogRunner final {
public:
    explicit ScopedDialogRunner(DialogRunner runner);
    ~ScopedDialogRunner();
    ScopedDialogRunner(const ScopedDialogRunner&) = delete;
    ScopedDialogRunner& operator=(const ScopedDialogRunner&) = delete;

private:
    DialogRunner m_previous;
};
