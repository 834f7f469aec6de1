#pragma once

#include "document/RecordTable.h"
#include "formdefs/ViewTraits.h"

#include <span>
#include <string>
#include <vector>

namespace layout {
struct RecordRoles;
}

// What differs between the record views of the forms lives in each form's definition
// (formdefs/ViewTraits.h); the named view classes only pick their row.

// The row of a form; null for a form without a record view here.
const RecordViewTraits* GetRecordViewTraits(FormId form);
// The forms that have a record view, in view-number order.
std::vector<const RecordViewTraits*> AllRecordViewTraits();

// The field roles of the form (payer name, recipient TIN, recipient state …).
const layout::RecordRoles& GetRoles(const RecordViewTraits& traits);
// Fields per record of the form.
int GetFieldCount(const RecordViewTraits& traits);
// A new record: the form's new-record cells of the shared record layout.
RecordRow MakeDefaultRecord(const RecordViewTraits& traits);
// "C1,0;C2,0;Payer's Name,230;…".
std::string GetListColumnSpec(const RecordViewTraits& traits);

// The empty text a cell outside its row reads as.
extern const std::string kNoCell;
// A cell of a row; the empty text outside it (a row loaded from a shorter store). Read for every
// field of every record the checks read: inline.
inline const std::string& CellAt(const RecordRow& row, int field) {
    return static_cast<size_t>(field) < row.size() ? row[static_cast<size_t>(field)] : kNoCell;
}
