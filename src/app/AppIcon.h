#pragma once

#include <QIcon>

// The program's icon, drawn by the program itself.
QIcon AppIcon();
