#pragma once

#include <string_view>

// The copy a print or PDF run puts out: Form 1096 pages, or one copy of the form's faces.
enum class PrintCopy { None, Form1096, B, C, D, Copy1, Copy2 };

// The copy's code as the copy rows, the faces and the saved choices name it: "1096", "B", "C",
// "D", "1" or "2"; empty for None.
const char* CopyCode(PrintCopy copy);
// The copy a code names; None for any other text.
PrintCopy CopyFromCode(std::string_view code);
