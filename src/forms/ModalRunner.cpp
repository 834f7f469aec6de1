#include "forms/ModalRunner.h"

#include "dialogkit/BaseDialog.h"

#include <QWidget>

namespace forms {

QWidget* FindControl(const QWidget* parent, int id) {
    if (!parent)
        return nullptr;
    for (QWidget* child : parent->findChildren<QWidget*>())
        if (ControlId(child) == id)
            return child;
    return nullptr;
}

} // namespace forms
