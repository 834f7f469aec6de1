#include "controls/Dibpal.h"

#include "controls/Dib256.h"

CBmpPalette::CBmpPalette(const CDIBitmap& bitmap) {
    const unsigned char* table = bitmap.GetColorTable();
    for (int i = 0; table && i < bitmap.GetPaletteEntryCount(); ++i)
        m_entries.push_back(qRgb(table[4 * i + 2], table[4 * i + 1], table[4 * i]));
}
