#pragma once

#include "print/PrintRunSettings.h"

#include <string>

// What a form view's print options hold for one print or PDF run.
using PrintChoices = PrintRunSettings;
