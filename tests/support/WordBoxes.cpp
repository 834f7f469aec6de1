#include "WordBoxes.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace testing_support {

::testing::AssertionResult TextRunSitsInBox(const std::vector<WordBox>& words,
                                            const std::string& text, double top, double left,
                                            double bottom, double right) {
    // The descent takes about a fifth of a word's box; a smaller share would put the estimated
    // baseline lower, so the check never passes a value that sits on the rule.
    constexpr double kDescentShare = 0.2;
    // Positions land on the page's grid of 1000 rows over 11 in, rules and texts alike.
    constexpr double kGrid = 0.011;
    std::ostringstream found;
    for (size_t i = 0; i < words.size(); ++i) {
        std::string joined = words[i].text;
        size_t last = i;
        while (joined.size() < text.size() && last + 1 < words.size())
            joined += " " + words[++last].text;
        if (joined != text)
            continue;
        // Every word of the run: a wrapped run leaves the box at its last line.
        double runLeft = words[i].left, runTop = words[i].top, runRight = 0, baseline = 0;
        for (size_t k = i; k <= last; ++k) {
            const WordBox& w = words[k];
            runLeft = std::min(runLeft, w.left);
            runTop = std::min(runTop, w.top);
            runRight = std::max(runRight, w.right);
            baseline = std::max(baseline, w.bottom - kDescentShare * (w.bottom - w.top));
        }
        if (runLeft >= left - kGrid && runRight <= right + kGrid && runTop >= top - kGrid &&
            baseline <= bottom + kGrid)
            return ::testing::AssertionSuccess();
        found << " [left " << runLeft << ", top " << runTop << ", right " << runRight
              << ", baseline " << baseline << "]";
    }
    return ::testing::AssertionFailure()
           << "\"" << text << "\" not inside [top " << top << ", left " << left << ", bottom "
           << bottom << ", right " << right << "];"
           << (found.str().empty() ? " not found" : found.str());
}

std::vector<WordBox> WordsNotOn(const std::vector<WordBox>& page,
                                const std::vector<WordBox>& blank) {
    constexpr double kSamePlace = 0.01;
    std::vector<WordBox> out;
    for (const WordBox& w : page) {
        const bool onBlank = std::any_of(blank.begin(), blank.end(), [&](const WordBox& b) {
            return b.text == w.text && std::abs(b.left - w.left) < kSamePlace &&
                   std::abs(b.top - w.top) < kSamePlace;
        });
        if (!onBlank)
            out.push_back(w);
    }
    return out;
}

std::vector<WordClash> Clashes(const std::vector<WordBox>& a, const std::vector<WordBox>* b,
                               double slack) {
    std::vector<WordClash> out;
    for (size_t i = 0; i < a.size(); ++i) {
        const std::vector<WordBox>& others = b ? *b : a;
        for (size_t k = b ? 0 : i + 1; k < others.size(); ++k) {
            const WordBox& x = a[i];
            const WordBox& y = others[k];
            const double across = std::min(x.right, y.right) - std::max(x.left, y.left);
            const double down = std::min(x.bottom, y.bottom) - std::max(x.top, y.top);
            if (across > slack && down > slack)
                out.push_back({x, y});
        }
    }
    return out;
}

std::string Describe(const WordClash& clash) {
    std::ostringstream out;
    out.precision(3);
    out << "\"" << clash.first.text << "\" over \"" << clash.second.text << "\" at (top "
        << clash.second.top << ", left " << clash.second.left << ")";
    return out.str();
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace testing_support
