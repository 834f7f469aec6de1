#include "entry/RecordPopups.h"

#include "document/FormTables.h"

#define PW_RECORD_POPUP_CLASS(Name, Id, Slot, View, Stem, ...)                                     \
    PW_IF_NAMED(View)(CPop##Stem::CPop##Stem(QWidget* parent, int rowIndex, RecordTable* table)    \
                      : CRecordPopup(FormId::Id, parent, rowIndex, table) {})
PW_FORM_LIST(PW_RECORD_POPUP_CLASS)
#undef PW_RECORD_POPUP_CLASS
