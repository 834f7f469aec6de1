#pragma once

#include "print/PrintChoices.h"

#include <QString>

class QPainter;
class QPrinter;

// The name a run's print job carries at the print system and in the PDF it makes: the form, the
// copy and how many records (or pages) it holds, such as "1099-NEC Copy B, 129 records".
QString PrintJobName(const PrintChoices& choices, int pages);
// What a run prints, its form and copy, as its job's name begins: "1099-NEC Copy B",
// "1099-NEC Form 1096", "Form 1096".
QString PrintRunContents(const PrintChoices& choices);
// The name of a job of pages `first` to `last` of the run (from 1): the records those pages
// hold and where they stand in the run, such as "1099-NEC Copy B, 2 records on pages 3 to 5";
// the run's own name when the pages are all of it.
QString PageRangeJobName(const PrintChoices& choices, int first, int last);

// Ends a job that was stopped part-way. Where the print system takes the pages drawn so far as
// a job of their own (CUPS), that job is held, never printed, so the caller can withdraw it.
void EndStoppedJob(QPainter& painter, QPrinter& printer);
