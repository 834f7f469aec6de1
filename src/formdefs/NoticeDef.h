#pragma once

#include <span>

// A notice the program shows as it is: its statics, pictures and OK button placed in dialog
// units.

// One static, picture or the OK button of a notice.
struct NoticeItem {
    enum class Kind { Text, Picture, Ok };
    Kind kind;
    int id; // -1 for a static without an id; the bitmap id of a picture
    const char* text;
    int x;
    int y;
    int width;
    int height;
};

struct NoticeDef {
    const char* caption; // the window title
    int width;           // dialog units
    int height;
    std::span<const NoticeItem> items;
    const char* okTip = nullptr; // the OK button's tool tip, where it has one
};
