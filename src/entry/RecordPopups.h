#pragma once

#include "entry/RecordPopup.h"
#include "formdefs/FormList.h"

// The record-entry popup of each form with a view (CPop1099NEC, …): the one popup on that
// form's record layout, named by its row of the list.
#define PW_RECORD_POPUP_CLASS(Name, Id, Slot, View, Stem, ...)                                     \
    PW_IF_NAMED(View)(class CPop##Stem final : public CRecordPopup {                               \
    public:                                                                                        \
        CPop##Stem(QWidget* parent, int rowIndex, RecordTable* table);                             \
    };)
PW_FORM_LIST(PW_RECORD_POPUP_CLASS)
#undef PW_RECORD_POPUP_CLASS
