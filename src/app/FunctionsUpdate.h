#pragma once

#include <QString>
#include <QStringList>

// The companion update program, started detached from the program folder.
extern const QString kUpdateProgramName; // "Tindlebar.exe"

// What the update program receives: the update folder's address, "Panelwright.exe", the
// version "20.03" and the process id.
QStringList UpdateProgramArguments(qint64 processId);
// The same as one command line, program name first.
QString UpdateProgramCommandLine(qint64 processId);
// Starts the update program when it is present; a missing program is not an error.
bool StartUpdateProgram();
