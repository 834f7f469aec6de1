#include "forms/ModalRunner.h"

#include "app/BaseDialog.h"

#include <QDialog>

namespace forms {

namespace {
DialogRunner g_runner;
}

int RunModal(QDialog& dialog) {
    return g_runner ? g_runner(dialog) : dialog.exec();
}

ScopedDialogRunner::ScopedDialogRunner(DialogRunner runner) : m_previous(std::move(g_runner)) {
    g_runner = std::move(runner);
}

ScopedDialogRunner::~ScopedDialogRunner() {
    g_runner = std::move(m_previous);
}

QWidget* FindControl(const QWidget* parent, int id) {
    if (!parent)
        return nullptr;
    for (QWidget* child : parent->findChildren<QWidget*>())
        if (ControlId(child) == id)
            return child;
    return nullptr;
}

} // namespace forms
