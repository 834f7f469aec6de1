#include "app/InstallViews.h"

#include "app/1099Welcome.h"
#include "app/MainFrm.h"
#include "fire/wizard/TransmitterData.h"
#include "fire/wizard/TransmitterDlg.h"
#include "forms/FormPrint.h"
#include "forms/FormViews.h"
#include "forms/OneStepUi.h"
#include "import/VelloroDlg.h"

void InstallFormViews() {
    CMainFrame::SetFormViewFactory(&CreateFormView);
    C1099Welcome::SetPrintHook(&forms::PrintFromWelcome);
    C1099Welcome::SetOneStepSettingsHook(&RunVelloroSettings);
    SetOneStepFrame({[](QWidget& window) { return qobject_cast<CMainFrame*>(&window) != nullptr; },
                     [](QWidget& window) { return static_cast<CMainFrame&>(window).OnFileSave(); },
                     [](QWidget& window) { static_cast<CMainFrame&>(window).UpdateTitle(); }});
}

void InstallTransmitterHooks() {
    C1099Welcome::SetTransmitterHooks({[] { return GetTransmitterDataStatus(); },
                                       [](QWidget* parent) {
                                           RunTransmitterDialog(parent);
                                           return true;
                                       }});
    SetTransmitterSavedListener(&C1099Welcome::RefreshTransmitterStatus);
}
