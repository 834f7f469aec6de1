#pragma once

#include "formdefs/face/FaceTypes.h"

#include <string>
#include <vector>

namespace testing_support {

// A horizontal or vertical rule of a face (a box's edge or a straight line), in inches from the
// copy's top-left.
struct FaceRule {
    bool horizontal;
    double at, from, to;
};

struct FaceCell {
    double top, left, bottom, right;
};

// The rules one copy of a face draws on one output.
std::vector<FaceRule> FaceRules(const FormFace& face, const std::string& copy, FaceMedia media);

// The cell of the rules around (x, y): the nearest rule on each side; a side with no rule takes
// the edge `open` gives.
FaceCell CellAround(const std::vector<FaceRule>& rules, double x, double y, FaceCell open);

} // namespace testing_support
