#pragma once

#include "support/WordBoxes.h"

#include <QString>

#include <string>
#include <vector>

namespace pdf_test {

// A straight rule a page's content draws (a stroked line or a box's edge, or a filled bar thin
// enough to read as a line), in inches from the page's top-left: across at `at` from `from` to
// `to` when horizontal, down otherwise.
struct PageRule {
    bool horizontal;
    double at;
    double from;
    double to;
    double width = 0; // the ink's thickness across the rule, in inches
};

// The bounds of a mark a page paints (a stroke with its width, a fill, an image), in inches from
// the page's top-left.
struct PageMark {
    double left;
    double top;
    double right;
    double bottom;
};

// The rules of a page and the bounds of everything else it paints but its text.
struct PagePaint {
    std::vector<PageRule> rules;
    std::vector<PageMark> marks;
};

// The rules and the painted marks of a page (0-based), through the forms it calls.
PagePaint ReadPagePaint(const QString& path, int page);

// The horizontal and vertical rules of a page (0-based) as its content streams draw them,
// through the forms they call; slanted strokes are left out.
std::vector<PageRule> ReadPageRules(const QString& path, int page);

struct RuleCrossing {
    testing_support::WordBox word;
    PageRule rule;
};

// Each word a rule runs through: a rule across its letters between their cap height and their
// baseline (a rule a word stands on, or one under its descenders, does not count), or down
// between its first and last letters.
std::vector<RuleCrossing> WordsCrossed(const std::vector<testing_support::WordBox>& words,
                                       const std::vector<PageRule>& rules);

// "word" crossed by the rule at ..., for a failure message.
std::string Describe(const RuleCrossing& crossing);

} // namespace pdf_test
