#pragma once

#include <string>

class CPage;
class FormRecords;

// The paper copies of Form 1099-NEC, drawn from the form's one face (Face1099Nec).
bool Print1099NecDrawCopy(CPage* page, const FormRecords& records, const std::string& taxYear,
                          const std::string& copyName, int withInstructions, int duplex,
                          int onePerPage, int maskTins, int fillOn,
                          const std::string& selectionMask, int pageIndex, double leftOffset,
                          double topOffset1, double topOffset2, double topOffset3);
bool Print1099NecDrawMailingPage(CPage* page, const std::string& selectionMask, int pageIndex);
void Print1099NecDrawFace(CPage* page, double faceTop, const std::string& copyCode,
                          const std::string& taxYear);
// The values of one face of the copy run's page: the copy with instructions
// (withInstructions), the duplex copy (duplex), else the slot's, from that face's top offset.
void Print1099NecFillRecord(CPage* page, const FormRecords& records, const std::string& copyName,
                            int withInstructions, int maskTins, double dataTop, double dataLeft,
                            int pointSize, int row, int duplex = 0, int slot = 0);
void Print1099NecDrawInstructions(CPage* page, double top, const std::string& taxYear);
