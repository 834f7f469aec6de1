#pragma once

#include <QIcon>

// The program's icon, drawn by the program itself.
QIcon AppIcon();

// A printer, for the Print command (the platform style offers none).
QIcon PrintIcon();
