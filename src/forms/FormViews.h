#pragma once

#include "forms/ListRecordView.h"
#include "forms/RecordView.h"
#include "formdefs/FormDefinition.h"

// The record views by their class names (C1099NEC, …): each is the one record view (or the one
// list view) with its form's traits, named by its row of the list. The frame creates these
// classes, and the one view for a form with view traits that has no named class.
#define PW_RECORD_VIEW_CLASS(Name, Id, Slot, View, Stem, ...)                                      \
    PW_IF_NAMED(View)(class C##Stem final : public View {                                          \
    public:                                                                                        \
        explicit C##Stem(QWidget* parent = nullptr)                                                \
            : View(*GetFormDefinition(FormId::Id).view, parent) {}                                 \
    };)
PW_FORM_LIST(PW_RECORD_VIEW_CLASS)
#undef PW_RECORD_VIEW_CLASS

class CFormOptions;

// The view of a view number: Form 1096, the named view of the form, the one record or list
// view of a form with view traits, or the placeholder page that keeps a form's records untouched.
CFormOptions* CreateFormView(int viewNumber, QWidget* parent);
