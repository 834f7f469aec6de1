#pragma once

#include <QRect>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QWidget;

// Every popup, wizard and dialog of the program, made as the program makes it, for the tests
// that open them on a small screen.
namespace dialog_cases {

using MakeDialog = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;

enum class Kind { Other, Popup, Wizard, Import };

struct Case {
    std::string name;
    MakeDialog make;
    Kind kind = Kind::Other;
};

// One case for each dialog of each form of the registry, then the program's other dialogs.
std::vector<Case> AllDialogs();

// As the program runs its dialogs: placed on the screen, the wheel guarded.
void InstallDialogFilters();

// The window's frame as a desktop draws it: the platform's margins, or a plausible border and
// title bar where those are thinner.
QRect OuterFrame(const QWidget* window);

std::string Describe(const QRect& r);

} // namespace dialog_cases
