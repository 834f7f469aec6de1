#pragma once

#include <array>
#include <string>
#include <vector>

// Which record goes on which page of a print or PDF run, and in which slot of the page: the one
// sequence the printed pages and the PDF copies follow. Each output keeps only its drawing.

// Record selection: one character per record; "0" leaves the record out, any other selects it.
// The row of the n-th selected record (from 0), or -1 when there are fewer.
int FindNthSelectedRecord(const std::string& mask, int n);
// Characters 0, 2, 4 ... of a duplex selection (two characters a record): one per record again.
std::string EverySecondCharacter(const std::string& entries);

// How a run lays its records out on pages.
struct RunShape {
    // Form 1096 pages: page i shows the Form 1096 of payer group i; no record is sequenced.
    bool form1096 = false;
    // Sheets of two sides: the mailing page of a record, then its copy. The entries hold two
    // characters a record, the first one read.
    bool duplex = false;
    // Faces on a copy page (1 to 3), each with the next selected record.
    int slotsPerPage = 1;
};

// Faces a copy page holds in a layout of `layoutSlots` faces a sheet: one when the run asks for
// one a page.
int SlotsPerPage(bool onePerPage, int layoutSlots);

enum class RunPageKind {
    Form1096,    // a Form 1096 page
    MailingPage, // the address side of a duplex sheet
    Copy,        // the faces of the copy, each with its record
};

// One page of a run, sequenced.
struct RunPage {
    RunPageKind kind = RunPageKind::Copy;
    int index = 0; // the page of the run, from 0 (a Form 1096 page: its payer group)
    int faces = 1; // faces on a copy page; the mailing page and Form 1096 pages have one
    // The record of each slot; -1 where no selected record is left (the face stays empty).
    std::array<int, 3> rows{-1, -1, -1};

    int Row() const { return rows[0]; }
};

// The pages of one run over its entries, sequenced once; a page is then found without reading
// the entries again.
class PageSequence {
public:
    PageSequence(const RunShape& shape, const std::string& entries);

    RunPage Page(int pageIndex) const;
    // The row of the n-th selected record; -1 when there are fewer.
    int SelectedRow(int n) const;

private:
    RunShape m_shape;
    std::vector<int> m_rows; // the selected records, in order
};
