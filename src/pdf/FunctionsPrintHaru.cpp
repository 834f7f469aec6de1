#include "pdf/FunctionsPrintHaru.h"

#include "platform/SafeFile.h"

#include <hpdf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr HPDF_UINT kHaruPoolBlock = 1 << 20;

void HaruErrorHandler(HPDF_STATUS errorNumber, HPDF_STATUS detailNumber, void*) {
    std::fputs(FormatHaruError(errorNumber, detailNumber).c_str(), stdout);
}

const char* FontName(PdfFont font) {
    switch (font) {
    case PdfFont::Helvetica:
        return "Helvetica";
    case PdfFont::HelveticaBold:
        return "Helvetica-Bold";
    case PdfFont::TimesRoman:
        return "Times-Roman";
    case PdfFont::TimesItalic:
        return "Times-Italic";
    }
    return "Helvetica";
}

// The content streams of the repeated parts a document has drawn, by key.
using RepeatedParts = std::unordered_map<std::string, HPDF_Dict>;
// The document's fonts, looked up once each.
using DocumentFonts = std::array<HPDF_Font, 4>;

// A LibHaru page measured in inches from its top-left corner.
class HaruPage final : public PdfCanvas {
public:
    HaruPage(HPDF_Doc doc, HPDF_Page page, RepeatedParts* parts, DocumentFonts* fonts)
        : m_doc(doc), m_page(page), m_parts(parts), m_fonts(fonts) {
        m_height = HPDF_Page_GetHeight(page);
    }

    // A repeated part is one content stream of the file that every page showing it lists
    // among its own: drawn, deflated and written once.
    bool BeginRepeatedPart(const std::string& key) override {
        // A part's stream names its fonts as the page that drew it does: a page that drew
        // text before its first part (and so named its fonts its own way) draws parts in place.
        if (m_inPart || (!m_fontNamesFixed && m_currentFont))
            return true;
        const auto found = m_parts->find(key);
        if (found != m_parts->end()) {
            if (HPDF_Page_Insert_Shared_Content_Stream(m_page, found->second) != HPDF_OK)
                return true;
            ForgetState();
            FixFontNames();
            return false;
        }
        if (HPDF_Page_New_Content_Stream(m_page, &m_partStream) != HPDF_OK)
            return true;
        ForgetState();
        FixFontNames();
        m_inPart = true;
        m_partKey = key;
        return true;
    }

    void EndRepeatedPart() override {
        if (!m_inPart)
            return;
        m_inPart = false;
        if (HPDF_Page_New_Content_Stream(m_page, nullptr) == HPDF_OK)
            m_parts->emplace(std::move(m_partKey), m_partStream);
        ForgetState();
    }

    void DrawText(float top, float left, PdfFont font, double size, const std::string& text,
                  int alignment) override {
        HPDF_Font f = Font(font);
        const float fontSize = static_cast<float>(size);
        const float y = m_height - top * 72.0f - LineHeight(f, fontSize);
        float x = left * 72.0f;
        SetFontAndSize(f, fontSize);
        if (alignment == kAlignCenter)
            x -= HPDF_Page_TextWidth(m_page, text.c_str()) / 2.0f;
        else if (alignment == kAlignRight)
            x -= HPDF_Page_TextWidth(m_page, text.c_str());
        HPDF_Page_BeginText(m_page);
        HPDF_Page_MoveTextPos(m_page, x, y);
        HPDF_Page_ShowText(m_page, text.c_str());
        HPDF_Page_EndText(m_page);
    }

    void DrawMultilineText(float top, float left, PdfFont font, double size,
                           const std::string& text) override {
        HPDF_Font f = Font(font);
        const float fontSize = static_cast<float>(size);
        const float y = m_height - top * 72.0f - LineHeight(f, fontSize);
        SetFontAndSize(f, fontSize);
        HPDF_Page_SetTextLeading(m_page, fontSize * 1.2f);
        HPDF_Page_BeginText(m_page);
        HPDF_Page_MoveTextPos(m_page, left * 72.0f, y);
        bool first = true;
        std::string line;
        auto flush = [&] {
            if (line.empty())
                return;
            if (first)
                HPDF_Page_ShowText(m_page, line.c_str());
            else
                HPDF_Page_ShowTextNextLine(m_page, line.c_str());
            first = false;
            line.clear();
        };
        for (char c : text) {
            if (c == '\r')
                continue;
            if (c == '\n')
                flush();
            else
                line += c;
        }
        flush();
        HPDF_Page_EndText(m_page);
    }

    void DrawTextRotated(float top, float left, PdfFont font, double size,
                         const std::string& text) override {
        HPDF_Font f = Font(font);
        const float fontSize = static_cast<float>(size);
        const float angle = (90.0f / 180.0f) * 3.141592f;
        const float x = left * 72.0f + LineHeight(f, fontSize);
        const float y = m_height - top * 72.0f;
        SetFontAndSize(f, fontSize);
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetTextMatrix(m_page, std::cos(angle), std::sin(angle), -std::sin(angle),
                                std::cos(angle), x, y);
        HPDF_Page_ShowText(m_page, text.c_str());
        HPDF_Page_EndText(m_page);
    }

    void DrawBox(float top, float left, float bottom, float right, float lineWidth) override {
        HPDF_Page_SetLineWidth(m_page, lineWidth);
        Rectangle(top, left, bottom, right);
        HPDF_Page_Stroke(m_page);
    }

    void DrawShadedBox(float top, float left, float bottom, float right) override {
        HPDF_Page_GSave(m_page);
        HPDF_Page_SetLineWidth(m_page, 1.0f);
        HPDF_Page_SetRGBFill(m_page, 0.75f, 0.75f, 0.75f);
        Rectangle(top, left, bottom, right);
        HPDF_Page_FillStroke(m_page);
        HPDF_Page_GRestore(m_page);
    }

    void DrawLine(float top1, float left1, float top2, float left2, float lineWidth) override {
        HPDF_Page_SetLineWidth(m_page, lineWidth);
        HPDF_Page_MoveTo(m_page, left1 * 72.0f, m_height - top1 * 72.0f);
        HPDF_Page_LineTo(m_page, left2 * 72.0f, m_height - top2 * 72.0f);
        HPDF_Page_Stroke(m_page);
    }

private:
    // Every page that shows parts names the four fonts alike, in the first part's stream (the
    // page that draws it) or right after it (the pages that show it).
    void FixFontNames() {
        if (m_fontNamesFixed)
            return;
        for (const PdfFont font : {PdfFont::Helvetica, PdfFont::HelveticaBold, PdfFont::TimesRoman,
                                   PdfFont::TimesItalic})
            SetFontAndSize(Font(font), 10.0f);
        m_fontNamesFixed = true;
        ForgetState();
    }
    // What the page's stream had set may not hold after a part (or inside a new one).
    void ForgetState() {
        m_currentFont = nullptr;
        m_currentSize = 0;
    }
    // The font stays set for the page's later texts (no text is drawn between a save and a
    // restore of the graphics state), so it is set only when it changes: setting it is costly.
    void SetFontAndSize(HPDF_Font font, float size) {
        if (font == m_currentFont && size == m_currentSize)
            return;
        HPDF_Page_SetFontAndSize(m_page, font, size);
        m_currentFont = font;
        m_currentSize = size;
    }
    HPDF_Font Font(PdfFont font) {
        HPDF_Font& cached = (*m_fonts)[static_cast<int>(font)];
        if (!cached)
            cached = HPDF_GetFont(m_doc, FontName(font), "WinAnsiEncoding");
        return cached;
    }
    static float LineHeight(HPDF_Font font, float size) {
        const float ascent = static_cast<float>(HPDF_Font_GetAscent(font));
        const float descent = static_cast<float>(HPDF_Font_GetDescent(font));
        return (ascent - descent) * size / 1000.0f;
    }
    void Rectangle(float top, float left, float bottom, float right) {
        HPDF_Page_Rectangle(m_page, left * 72.0f, m_height - bottom * 72.0f, (right - left) * 72.0f,
                            (bottom - top) * 72.0f);
    }

    HPDF_Doc m_doc;
    HPDF_Page m_page;
    RepeatedParts* m_parts;
    HPDF_Dict m_partStream = nullptr;
    std::string m_partKey;
    bool m_inPart = false;
    bool m_fontNamesFixed = false;
    float m_height = 792.0f;
    DocumentFonts* m_fonts;
    HPDF_Font m_currentFont = nullptr;
    float m_currentSize = 0;
};

} // namespace

struct HaruDocument::Impl {
    HPDF_Doc doc = nullptr;
    std::unique_ptr<HaruPage> page;
    RepeatedParts parts;
    DocumentFonts fonts = {};
};

HaruDocument::HaruDocument() : m_impl(std::make_unique<Impl>()) {
    // LibHaru keeps every page's objects until the file is saved, in thousands of small blocks
    // per page: carved from its own pool they cost nothing to allocate and free at the end.
    m_impl->doc = HPDF_NewEx(HaruErrorHandler, nullptr, nullptr, kHaruPoolBlock, nullptr);
}

HaruDocument::~HaruDocument() {
    m_impl->page.reset();
    if (m_impl->doc)
        HPDF_Free(m_impl->doc);
}

bool HaruDocument::IsValid() const {
    return m_impl->doc != nullptr;
}

bool HaruDocument::CompressAll() {
    return HPDF_SetCompressionMode(m_impl->doc, HPDF_COMP_ALL) == HPDF_OK;
}

void HaruDocument::Encrypt(const std::string& ownerPassword, const std::string& userPassword) {
    HPDF_SetPassword(m_impl->doc, ownerPassword.c_str(), userPassword.c_str());
    HPDF_SetPermission(m_impl->doc, HPDF_ENABLE_PRINT | HPDF_ENABLE_EDIT_ALL | HPDF_ENABLE_COPY |
                                        HPDF_ENABLE_EDIT);
    HPDF_SetEncryptionMode(m_impl->doc, HPDF_ENCRYPT_R3, 16);
}

PdfCanvas& HaruDocument::AddLetterPage() {
    HPDF_Page page = HPDF_AddPage(m_impl->doc);
    HPDF_Page_SetWidth(page, 612);
    HPDF_Page_SetHeight(page, 792);
    m_impl->page = std::make_unique<HaruPage>(m_impl->doc, page, &m_impl->parts,
                                              &m_impl->fonts);
    return *m_impl->page;
}

bool HaruDocument::SaveToFile(const QString& path, std::string* detail) {
    // The library writes into memory, and the bytes go over the older file through a SafeFile:
    // its own file writing replaces the older file in place and leaves its last bytes to a
    // flush whose failure it does not see.
    const auto haruFailed = [&] {
        if (detail) {
            *detail = FormatHaruError(HPDF_GetError(m_impl->doc), HPDF_GetErrorDetail(m_impl->doc));
            while (!detail->empty() && detail->back() == '\n')
                detail->pop_back();
        }
        HPDF_ResetError(m_impl->doc);
        return false;
    };
    if (HPDF_SaveToStream(m_impl->doc) != HPDF_OK)
        return haruFailed();
    platform::SafeFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        std::vector<HPDF_BYTE> chunk(kHaruPoolBlock);
        // Read to the byte the stream holds, never past it: the library reports reading past
        // the end as an error.
        HPDF_UINT32 left = HPDF_GetStreamSize(m_impl->doc);
        while (left > 0) {
            HPDF_UINT32 size = std::min<HPDF_UINT32>(left, static_cast<HPDF_UINT32>(chunk.size()));
            if (HPDF_ReadFromStream(m_impl->doc, chunk.data(), &size) != HPDF_OK || size == 0) {
                file.Cancel();
                return haruFailed();
            }
            if (file.write(reinterpret_cast<const char*>(chunk.data()), size) != size)
                break;
            left -= size;
        }
        HPDF_ResetStream(m_impl->doc);
        if (left == 0 && file.Commit())
            return true;
    }
    file.Cancel();
    if (detail)
        *detail = file.Reason().toStdString();
    return false;
}

std::string FormatHaruError(unsigned long errorNumber, unsigned long detailNumber) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "ERROR: error_no=%04X, detail_no=%u\n",
                  static_cast<unsigned>(errorNumber), static_cast<unsigned>(detailNumber));
    return buffer;
}
