#pragma once

#include "import/WorkbookImport.h"

class QWidget;

// The import as a record view runs it: the rows are read off the window's thread, so the
// window keeps painting; after a second a progress dialog offers Cancel, and a cancelled
// import hands back no rows. Why nothing was imported is told to the user here; the caller
// appends the rows of a successful import to its table and shows its own notices (the
// empty-rows list, the 1099-NEC box 1 notice).
// How long an import runs before the progress dialog shows, in milliseconds.
constexpr int kImportProgressDelayMs = 1000;

// Given a sink, the rows go into it as they are read (see ImportWorkbookRows).
WorkbookImportResult RunWorkbookImport(QWidget* parent, FormId formId, const QString& path,
                                       int sheetIndex,
                                       const XlImportOptions& options = XlImportOptions(),
                                       int progressDelayMs = kImportProgressDelayMs,
                                       ImportRowSink* sink = nullptr);
