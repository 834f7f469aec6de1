#pragma once

#include <QString>

namespace platform {

// Folder of the running executable; PANELWRIGHT_HOME overrides it.
QString ProgramFolder();
// Full path of the running executable (empty when it cannot be determined).
QString ExecutablePath();
// The help pages and sample workbooks that come with the program: "help" beside the
// executable, where the build writes them, whatever PANELWRIGHT_HOME says (that folder takes
// the program's own files, not what comes with it). A program of the build tree that has none
// beside it (a test) finds the build's; any other gets its own folder, there or not.
QString HelpFolder();
// Root of the electronic-filing folder tree: C:\FIRE on Windows, $HOME/FIRE elsewhere;
// PANELWRIGHT_FIRE_ROOT overrides it.
QString FireRootPath();
// Joins path pieces with the platform's separator, without doubling separators.
QString JoinPath(const QString& folder, const QString& name);
// A name from outside (a workbook title, a payer name) made safe as one path component:
// separators, control characters and characters the file systems refuse become blanks, and the
// dots it starts with become one "_" (never a hidden name, nor "." or ".."), as does an empty
// name.
QString SafeFileName(const QString& name);
// SafeFileName, cut to at most `maxChars` characters so that it and the names built around it
// stay within what every file system takes (255 bytes a component); a cut name ends in "~"
// and eight hex digits of the whole name, so two long names that differ stay apart.
QString ShortSafeFileName(const QString& name, int maxChars = 80);
// The platform's separator as text ("\" on Windows, "/" elsewhere).
QString PathSeparator();

} // namespace platform
