#include "forms/FormViews.h"

#include "app/FormTables.h"
#include "app/1099Welcome.h"
#include "app/MainFrm.h"
#include "forms/1096.h"
#include "forms/FormPrint.h"
#include "import/VelloroDlg.h"
#include "fire/wizard/TransmitterData.h"
#include "fire/wizard/TransmitterDlg.h"
#include "forms/FormTraits.h"

#define PW_RECORD_VIEW_CONSTRUCTOR(name, form)                                                     \
    name::name(QWidget* parent) : CRecordView(*GetRecordViewTraits(form), parent) {}

PW_RECORD_VIEW_CONSTRUCTOR(C1097BTC, kForm1097BTC)
PW_RECORD_VIEW_CONSTRUCTOR(C1098, kForm1098)
PW_RECORD_VIEW_CONSTRUCTOR(C1098C, kForm1098C)
PW_RECORD_VIEW_CONSTRUCTOR(C1098E, kForm1098E)
PW_RECORD_VIEW_CONSTRUCTOR(C1098F, kForm1098F)
PW_RECORD_VIEW_CONSTRUCTOR(C1098T, kForm1098T)
PW_RECORD_VIEW_CONSTRUCTOR(C1099NEC, kForm1099NEC)
PW_RECORD_VIEW_CONSTRUCTOR(C1099A, kForm1099A)
PW_RECORD_VIEW_CONSTRUCTOR(C1099B, kForm1099B)
PW_RECORD_VIEW_CONSTRUCTOR(C1099C, kForm1099C)
PW_RECORD_VIEW_CONSTRUCTOR(C1099DIV, kForm1099DIV)
PW_RECORD_VIEW_CONSTRUCTOR(C1099G, kForm1099G)
PW_RECORD_VIEW_CONSTRUCTOR(C1099H, kForm1099H)
PW_RECORD_VIEW_CONSTRUCTOR(C1099INT, kForm1099INT)
PW_RECORD_VIEW_CONSTRUCTOR(C1099K, kForm1099K)
PW_RECORD_VIEW_CONSTRUCTOR(C1099LTC, kForm1099LTC)
PW_RECORD_VIEW_CONSTRUCTOR(C1099MISC, kForm1099MISC)
PW_RECORD_VIEW_CONSTRUCTOR(C1099PATR, kForm1099PATR)
PW_RECORD_VIEW_CONSTRUCTOR(C1099R, kForm1099R)
PW_RECORD_VIEW_CONSTRUCTOR(C1099S, kForm1099S)
PW_RECORD_VIEW_CONSTRUCTOR(C1099SA, kForm1099SA)
PW_RECORD_VIEW_CONSTRUCTOR(C1099W2G, kFormW2G)
PW_RECORD_VIEW_CONSTRUCTOR(C3921, kForm3921)
PW_RECORD_VIEW_CONSTRUCTOR(C3922, kForm3922)

#undef PW_RECORD_VIEW_CONSTRUCTOR

C1099CAP::C1099CAP(QWidget* parent) : CListRecordView(*GetRecordViewTraits(kForm1099CAP), parent) {}
C1099Q::C1099Q(QWidget* parent) : CListRecordView(*GetRecordViewTraits(kForm1099Q), parent) {}

namespace {

template <class View> CFormOptions* Create(QWidget* parent) {
    return new View(parent);
}

const struct {
    int formIndex;
    CFormOptions* (*create)(QWidget* parent);
} kViews[] = {
    {kForm1096, &Create<C1096>},         {kForm1097BTC, &Create<C1097BTC>},
    {kForm1098, &Create<C1098>},         {kForm1098C, &Create<C1098C>},
    {kForm1098E, &Create<C1098E>},       {kForm1098F, &Create<C1098F>},
    {kForm1098T, &Create<C1098T>},       {kForm1099NEC, &Create<C1099NEC>},
    {kForm1099A, &Create<C1099A>},       {kForm1099B, &Create<C1099B>},
    {kForm1099C, &Create<C1099C>},       {kForm1099DIV, &Create<C1099DIV>},
    {kForm1099G, &Create<C1099G>},       {kForm1099H, &Create<C1099H>},
    {kForm1099INT, &Create<C1099INT>},   {kForm1099K, &Create<C1099K>},
    {kForm1099LTC, &Create<C1099LTC>},   {kForm1099MISC, &Create<C1099MISC>},
    {kForm1099PATR, &Create<C1099PATR>}, {kForm1099R, &Create<C1099R>},
    {kForm1099S, &Create<C1099S>},       {kForm1099SA, &Create<C1099SA>},
    {kFormW2G, &Create<C1099W2G>},       {kForm3921, &Create<C3921>},
    {kForm3922, &Create<C3922>},
};

} // namespace

CFormOptions* CreateFormView(int viewNumber, QWidget* parent) {
    const ViewInfo* info = FindView(viewNumber);
    if (info)
        for (const auto& view : kViews)
            if (view.formIndex == info->formIndex)
                return view.create(parent);
    return new CFormPlaceholderView(viewNumber, parent);
}

void InstallFormViews() {
    CMainFrame::SetFormViewFactory(&CreateFormView);
    C1099Welcome::SetPrintHook(&forms::PrintFromWelcome);
    C1099Welcome::SetOneStepSettingsHook(&RunVelloroSettings);
}

void InstallTransmitterHooks() {
    C1099Welcome::SetTransmitterHooks({[] { return GetTransmitterDataStatus(); },
                                       [](QWidget* parent) {
                                           RunTransmitterDialog(parent);
                                           return true;
                                       }});
}
