#pragma once

#include <string>
#include <vector>

class CViewData;

// A form view's working copy of its records: rows in list order, each row the form's
// fields in the form's field order.
using RecordRow = std::vector<std::string>;
using RecordTable = std::vector<RecordRow>;

// Reads a table stored from `index` on (row count, column count, then the cells row by row);
// the index ends past what was read. Missing items read as empty texts. A row keeps at most
// `maxColumns` cells (the form's fields per record), whatever column count the store claims.
void LoadRecordTable(const CViewData& store, int& index, RecordTable& table, int maxColumns);
// Writes the table from `index` on with the given column count; the index ends past what was
// written. Items beyond the store are not written; later items keep what they held.
void StoreRecordTable(CViewData& store, int& index, const RecordTable& table, int columns);
