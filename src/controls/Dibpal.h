#pragma once

#include <QList>
#include <QRgb>

class CDIBitmap;

// The logical palette of an indexed bitmap: one entry per colour-table entry.
class CBmpPalette final {
public:
    explicit CBmpPalette(const CDIBitmap& bitmap);
    const QList<QRgb>& Entries() const { return m_entries; }

private:
    QList<QRgb> m_entries;
};
