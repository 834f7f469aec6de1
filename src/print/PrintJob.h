#pragma once

#include "print/PrintChoices.h"

#include <QString>

class QPainter;
class QPrinter;

// The name a run's print job carries at the print system and in the PDF it makes: the form, the
// copy and how many records (or pages) it holds, such as "1099-NEC Copy B, 129 records".
QString PrintJobName(const PrintChoices& choices, int pages);

// Ends a job that was stopped part-way. Where the print system takes the pages drawn so far as
// a job of their own (CUPS), that job is held, never printed, so the caller can withdraw it.
void EndStoppedJob(QPainter& painter, QPrinter& printer);
