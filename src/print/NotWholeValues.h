#pragma once

#include "formdefs/FormId.h"

#include <QString>

class CutValues;
class FormRecords;

// What the message that ends a run of copies (a PDF made, a print done) says of the values that
// are not whole in their boxes: each record by its number and recipient, with the boxes as its
// popup names them; empty where every value was whole.
QString NotWholeValuesText(FormId form, const FormRecords& records, const CutValues& cut);
