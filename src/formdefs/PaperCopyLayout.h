#pragma once

#include <array>

// Where a form's printed copies put their faces on a sheet: the data the one paper dispatcher
// runs. Positions are inches from the sheet's top. The face, fill and instructions themselves
// are the form's face (FormDefinition::face), shared with the PDF copy.
struct PaperCopyLayout {
    // The copy names the two- and three-up layouts answer, one character each ("BC12");
    // null: every copy row of the form's print options.
    const char* copies = nullptr;
    // Whether the one-per-page copy with instructions and the duplex copy (mailing page, then
    // Copy B) exist for the form.
    bool withInstructions = true;
    bool duplex = true;
    // Faces on a sheet in the two- and three-up layouts, and the top of each.
    int slotCount = 3;
    std::array<double, 3> slotFaceTops{};
    // The face's top in the one-per-page copy with instructions and in the duplex copy.
    double instructionsFaceTop = 0;
    double duplexFaceTop = 0;
    // The instructions' top: a row, or added to top offset 2 when instructionsFromTop2.
    double instructionsTop = 0;
    bool instructionsFromTop2 = false;
    // The duplex copy always shows masked recipient TINs.
    bool duplexForcesMask = false;
};
