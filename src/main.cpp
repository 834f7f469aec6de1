#include "dialogkit/AppIcon.h"
#include "dialogkit/DialogPlacement.h"
#include "app/Panelwright.h"
#include "app/InstallViews.h"
#include "platform/QtUi.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Osrand"));
    QApplication::setApplicationName(QStringLiteral("Tallyrex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallyrex"));
    QApplication::setWindowIcon(AppIcon());
    InstallDialogPlacement(&application);

    platform::QtUi ui;
    platform::SetUi(&ui);

    // The layers above the core plug their views and dialogs into the frame and the welcome view.
    InstallFormViews();
    InstallTransmitterHooks();

    CPanelwrightApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return app.ExitInstance();
    const int code = QApplication::exec();
    const int exitCode = app.ExitInstance();
    return code != 0 ? code : exitCode;
}
