#pragma once

#include <functional>
#include <string>
#include <vector>

class CPage;

namespace print_test {

// One thing a printed page painted: a text with its font, or a line, rectangle or outline by
// its bounds; positions in dots of the device from the sheet's top-left.
struct Painted {
    std::string kind; // "text", "lines", "rects", "path", "polygon"
    std::string text;
    double x = 0;
    double y = 0;
    double right = 0;
    double bottom = 0;
    std::string font;
    double points = 0;
    int weight = 0;
    bool italic = false;

    // Painting order aside: by kind, place and text.
    bool operator<(const Painted& other) const;
};

// What `draw` paints on a fresh letter page object (as the print routine builds it) whose
// device keeps every painted item instead of drawing it, in painting order.
std::vector<Painted> PaintedOn(const std::function<void(CPage*)>& draw);

// The items of `all` that `part` does not account for, each as often as it is left over; an
// item of `part` accounts for one of `all` that it matches to a thousandth of a dot.
std::vector<Painted> Without(std::vector<Painted> all, std::vector<Painted> part);

std::string Describe(const Painted& item);

} // namespace print_test
