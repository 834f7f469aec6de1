#pragma once

#include "forms/ListRecordView.h"
#include "forms/RecordView.h"

// The record views by their class names: each is the one record view with its form's row of
// the trait table (forms/FormTraits.h).
#define PW_RECORD_VIEW_CLASS(name)                                                                 \
    class name final : public CRecordView {                                                        \
    public:                                                                                        \
        explicit name(QWidget* parent = nullptr);                                                  \
    };

PW_RECORD_VIEW_CLASS(C1097BTC)
PW_RECORD_VIEW_CLASS(C1098)
PW_RECORD_VIEW_CLASS(C1098C)
PW_RECORD_VIEW_CLASS(C1098E)
PW_RECORD_VIEW_CLASS(C1098F)
PW_RECORD_VIEW_CLASS(C1098T)
PW_RECORD_VIEW_CLASS(C1099NEC)
PW_RECORD_VIEW_CLASS(C1099A)
PW_RECORD_VIEW_CLASS(C1099B)
PW_RECORD_VIEW_CLASS(C1099C)
PW_RECORD_VIEW_CLASS(C1099DIV)
PW_RECORD_VIEW_CLASS(C1099G)
PW_RECORD_VIEW_CLASS(C1099H)
PW_RECORD_VIEW_CLASS(C1099INT)
PW_RECORD_VIEW_CLASS(C1099K)
PW_RECORD_VIEW_CLASS(C1099LTC)
PW_RECORD_VIEW_CLASS(C1099MISC)
PW_RECORD_VIEW_CLASS(C1099PATR)
PW_RECORD_VIEW_CLASS(C1099R)
PW_RECORD_VIEW_CLASS(C1099S)
PW_RECORD_VIEW_CLASS(C1099SA)
PW_RECORD_VIEW_CLASS(C1099W2G)
PW_RECORD_VIEW_CLASS(C3921)
PW_RECORD_VIEW_CLASS(C3922)

#undef PW_RECORD_VIEW_CLASS

// The views whose records live in a plain list; the main frame creates neither.
#define PW_LIST_VIEW_CLASS(name)                                                                   \
    class name final : public CListRecordView {                                                    \
    public:                                                                                        \
        explicit name(QWidget* parent = nullptr);                                                  \
    };

PW_LIST_VIEW_CLASS(C1099CAP)
PW_LIST_VIEW_CLASS(C1099Q)

#undef PW_LIST_VIEW_CLASS

class CFormOptions;

// The view of a view number: Form 1096, a record view built here, or the placeholder page
// that keeps a form's records untouched.
CFormOptions* CreateFormView(int viewNumber, QWidget* parent);

// Makes the main frame create the views above.
void InstallFormViews();
// Installs the welcome view's transmitter button: its status and the transmitter dialog.
void InstallTransmitterHooks();
