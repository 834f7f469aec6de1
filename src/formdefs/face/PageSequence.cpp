#include "formdefs/face/PageSequence.h"

#include <algorithm>

int FindNthSelectedRecord(const std::string& mask, int n) {
    if (n < 0)
        return -1;
    int seen = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == '0')
            continue;
        if (seen == n)
            return static_cast<int>(i);
        ++seen;
    }
    return -1;
}

std::string EverySecondCharacter(const std::string& entries) {
    std::string out;
    out.reserve((entries.size() + 1) / 2);
    for (size_t i = 0; i < entries.size(); i += 2)
        out += entries[i];
    return out;
}

int SlotsPerPage(bool onePerPage, int layoutSlots) {
    return onePerPage ? 1 : std::clamp(layoutSlots, 1, 3);
}

PageSequence::PageSequence(const RunShape& shape, const std::string& entries) : m_shape(shape) {
    m_shape.slotsPerPage = m_shape.duplex ? 1 : std::clamp(m_shape.slotsPerPage, 1, 3);
    if (m_shape.form1096)
        return;
    const size_t step = m_shape.duplex ? 2 : 1;
    for (size_t i = 0; i < entries.size(); i += step)
        if (entries[i] != '0')
            m_rows.push_back(static_cast<int>(i / step));
}

int PageSequence::SelectedRow(int n) const {
    return n >= 0 && n < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(n)] : -1;
}

RunPage PageSequence::Page(int pageIndex) const {
    RunPage page;
    page.index = pageIndex;
    if (m_shape.form1096) {
        page.kind = RunPageKind::Form1096;
        return page;
    }
    if (m_shape.duplex) {
        page.kind = pageIndex % 2 == 0 ? RunPageKind::MailingPage : RunPageKind::Copy;
        page.rows[0] = SelectedRow(pageIndex / 2);
        return page;
    }
    page.faces = m_shape.slotsPerPage;
    for (int slot = 0; slot < page.faces; ++slot)
        page.rows[static_cast<size_t>(slot)] = SelectedRow(slot + page.faces * pageIndex);
    return page;
}
