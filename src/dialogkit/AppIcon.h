#pragma once

#include <QIcon>

// The program's icon, drawn by the program itself.
QIcon AppIcon();

// A printer, for the Print command (the platform style offers none).
QIcon PrintIcon();

// A question mark in a blue disc, for the Help buttons: the desktop's icon theme may have no
// help icon, and the style's own is a life belt that does not read as help.
QIcon HelpIcon();
