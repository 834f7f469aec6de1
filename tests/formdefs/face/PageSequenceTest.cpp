// The one page sequence of print and PDF runs: which record each page and slot shows.
#include "formdefs/face/PageSequence.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

struct Expected {
    RunPageKind kind;
    std::array<int, 3> rows;
    int faces;
};

struct SequenceCase {
    const char* name;
    RunShape shape;
    std::string entries;
    std::vector<Expected> pages;
};

constexpr RunPageKind kCopy = RunPageKind::Copy;
constexpr RunPageKind kMailing = RunPageKind::MailingPage;

} // namespace

TEST(PageSequence, RecordsFillPagesAndSlotsInOrderLeavingOutUncheckedEntries) {
    const SequenceCase cases[] = {
        {"one a page", {}, "1011", {{kCopy, {0, -1, -1}, 1}, {kCopy, {2, -1, -1}, 1},
                                     {kCopy, {3, -1, -1}, 1}, {kCopy, {-1, -1, -1}, 1}}},
        {"three a sheet, last sheet part empty", {.slotsPerPage = 3}, "11011",
         {{kCopy, {0, 1, 3}, 3}, {kCopy, {4, -1, -1}, 3}}},
        {"two a sheet", {.slotsPerPage = 2}, "0111", {{kCopy, {1, 2, -1}, 2}, {kCopy, {3, -1, -1}, 2}}},
        {"any character but 0 selects", {}, "0x", {{kCopy, {1, -1, -1}, 1}}},
        {"duplex: mailing page, then the copy of the same record", {.duplex = true, .slotsPerPage = 3},
         "110011",
         {{kMailing, {0, -1, -1}, 1}, {kCopy, {0, -1, -1}, 1}, {kMailing, {2, -1, -1}, 1},
          {kCopy, {2, -1, -1}, 1}, {kMailing, {-1, -1, -1}, 1}}},
        {"no entries", {.slotsPerPage = 2}, "", {{kCopy, {-1, -1, -1}, 2}}},
    };
    for (const SequenceCase& c : cases) {
        const PageSequence sequence(c.shape, c.entries);
        for (size_t i = 0; i < c.pages.size(); ++i) {
            const RunPage page = sequence.Page(static_cast<int>(i));
            const Expected& e = c.pages[i];
            EXPECT_EQ(page.kind, e.kind) << c.name << ", page " << i;
            EXPECT_EQ(page.faces, e.faces) << c.name << ", page " << i;
            EXPECT_EQ(page.rows, e.rows) << c.name << ", page " << i;
            EXPECT_EQ(page.index, static_cast<int>(i));
        }
    }
}

TEST(PageSequence, Form1096PagesNameTheirPayerGroup) {
    const PageSequence sequence({.form1096 = true}, "111");
    const RunPage page = sequence.Page(2);
    EXPECT_EQ(page.kind, RunPageKind::Form1096);
    EXPECT_EQ(page.index, 2);
    EXPECT_EQ(page.Row(), -1);
}

TEST(PageSequence, SlotsOfALayout) {
    EXPECT_EQ(SlotsPerPage(true, 3), 1);
    EXPECT_EQ(SlotsPerPage(false, 2), 2);
    EXPECT_EQ(SlotsPerPage(false, 0), 1);
    EXPECT_EQ(SlotsPerPage(false, 5), 3);
}
