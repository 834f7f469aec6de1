#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

// A word read back from a PDF page, in inches from the page's top-left.
struct WordBox {
    std::string text;
    double left;
    double top;
    double right;
    double bottom;
};

// Whether the run of words spelling `text` lies inside the box (its baseline, not its
// descent, must stay above the box's bottom rule).
::testing::AssertionResult TextRunSitsInBox(const std::vector<WordBox>& words,
                                            const std::string& text, double top, double left,
                                            double bottom, double right);

// Two words of a page whose boxes overlap.
struct WordClash {
    WordBox first;
    WordBox second;
};

// The words of a page that the same page drawn without its values (`blank`) does not have at
// the same place: the values' words.
std::vector<WordBox> WordsNotOn(const std::vector<WordBox>& page,
                                const std::vector<WordBox>& blank);

// Each word of `a` over a word of `b` (over another word of `a` when `b` is null) by more than
// `slack` inches both across and down: a reader's boxes of neighbouring lines touch at their
// ascent and descent.
std::vector<WordClash> Clashes(const std::vector<WordBox>& a, const std::vector<WordBox>* b,
                               double slack);

// "value" over "caption" at (top, left) in inches, for a failure message.
std::string Describe(const WordClash& clash);

// A text's words as a reader takes them: split at blanks and line ends.
std::vector<std::string> SplitWords(const std::string& text);

} // namespace testing_support
