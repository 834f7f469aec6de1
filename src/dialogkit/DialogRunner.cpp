#include "dialogkit/DialogRunner.h"

#include "dialogkit/FieldStartRule.h"

#include <QCoreApplication>
#include <QDialog>

namespace {
DialogRunner g_runner;
}

int RunDialog(QDialog& dialog, const DialogRunner& runner) {
    // Dialogs outside the dialog base show their fields from the start as well.
    InstallFieldStartRule(QCoreApplication::instance());
    return runner ? runner(dialog) : dialog.exec();
}

int RunModal(QDialog& dialog) {
    return RunDialog(dialog, g_runner);
}

ScopedDialogRunner::ScopedDialogRunner(DialogRunner runner) : m_previous(std::move(g_runner)) {
    g_runner = std::move(runner);
}

ScopedDialogRunner::~ScopedDialogRunner() {
    g_runner = std::move(m_previous);
}
