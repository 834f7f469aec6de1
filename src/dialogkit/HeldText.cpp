#include "dialogkit/HeldText.h"

#include "platform/Win1252.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// What the filer sees of a character the document cannot hold, where it is not the character
// itself.
enum class Seen : unsigned char {
    Invisible, // nothing
    Blank,     // a blank, as the document's own looks
    LookAlike, // a character the document holds
    Mark,      // a mark on the letter before it; alone, nothing
};

struct Named {
    char32_t code;
    Seen seen;
    const char* name; // as Unicode names it
};

// The characters of those kinds the filer most often meets, pasted from web pages, word
// processors and other scripts. Any other format character, control, separator, blank or mark
// is known by its Unicode category and named by its code.
// clang-format off
constexpr Named kNamed[] = {
    {0x01C0, Seen::LookAlike, "LATIN LETTER DENTAL CLICK"},
    {0x01C3, Seen::LookAlike, "LATIN LETTER RETROFLEX CLICK"},
    {0x0251, Seen::LookAlike, "LATIN SMALL LETTER ALPHA"},
    {0x0261, Seen::LookAlike, "LATIN SMALL LETTER SCRIPT G"},
    {0x02B9, Seen::LookAlike, "MODIFIER LETTER PRIME"},
    {0x02BA, Seen::LookAlike, "MODIFIER LETTER DOUBLE PRIME"},
    {0x02BB, Seen::LookAlike, "MODIFIER LETTER TURNED COMMA"},
    {0x02BC, Seen::LookAlike, "MODIFIER LETTER APOSTROPHE"},
    {0x02BD, Seen::LookAlike, "MODIFIER LETTER REVERSED COMMA"},
    {0x02C8, Seen::LookAlike, "MODIFIER LETTER VERTICAL LINE"},
    {0x02CA, Seen::LookAlike, "MODIFIER LETTER ACUTE ACCENT"},
    {0x02CB, Seen::LookAlike, "MODIFIER LETTER GRAVE ACCENT"},
    {0x02D7, Seen::LookAlike, "MODIFIER LETTER MINUS SIGN"},
    {0x02EE, Seen::LookAlike, "MODIFIER LETTER DOUBLE APOSTROPHE"},
    {0x0300, Seen::Mark, "COMBINING GRAVE ACCENT"},
    {0x0301, Seen::Mark, "COMBINING ACUTE ACCENT"},
    {0x0302, Seen::Mark, "COMBINING CIRCUMFLEX ACCENT"},
    {0x0303, Seen::Mark, "COMBINING TILDE"},
    {0x0304, Seen::Mark, "COMBINING MACRON"},
    {0x0306, Seen::Mark, "COMBINING BREVE"},
    {0x0307, Seen::Mark, "COMBINING DOT ABOVE"},
    {0x0308, Seen::Mark, "COMBINING DIAERESIS"},
    {0x030A, Seen::Mark, "COMBINING RING ABOVE"},
    {0x030B, Seen::Mark, "COMBINING DOUBLE ACUTE ACCENT"},
    {0x030C, Seen::Mark, "COMBINING CARON"},
    {0x0327, Seen::Mark, "COMBINING CEDILLA"},
    {0x0328, Seen::Mark, "COMBINING OGONEK"},
    {0x034F, Seen::Invisible, "COMBINING GRAPHEME JOINER"},
    {0x0391, Seen::LookAlike, "GREEK CAPITAL LETTER ALPHA"},
    {0x0392, Seen::LookAlike, "GREEK CAPITAL LETTER BETA"},
    {0x0395, Seen::LookAlike, "GREEK CAPITAL LETTER EPSILON"},
    {0x0396, Seen::LookAlike, "GREEK CAPITAL LETTER ZETA"},
    {0x0397, Seen::LookAlike, "GREEK CAPITAL LETTER ETA"},
    {0x0399, Seen::LookAlike, "GREEK CAPITAL LETTER IOTA"},
    {0x039A, Seen::LookAlike, "GREEK CAPITAL LETTER KAPPA"},
    {0x039C, Seen::LookAlike, "GREEK CAPITAL LETTER MU"},
    {0x039D, Seen::LookAlike, "GREEK CAPITAL LETTER NU"},
    {0x039F, Seen::LookAlike, "GREEK CAPITAL LETTER OMICRON"},
    {0x03A1, Seen::LookAlike, "GREEK CAPITAL LETTER RHO"},
    {0x03A4, Seen::LookAlike, "GREEK CAPITAL LETTER TAU"},
    {0x03A5, Seen::LookAlike, "GREEK CAPITAL LETTER UPSILON"},
    {0x03A7, Seen::LookAlike, "GREEK CAPITAL LETTER CHI"},
    {0x03BC, Seen::LookAlike, "GREEK SMALL LETTER MU"},
    {0x03BD, Seen::LookAlike, "GREEK SMALL LETTER NU"},
    {0x03BF, Seen::LookAlike, "GREEK SMALL LETTER OMICRON"},
    {0x03C1, Seen::LookAlike, "GREEK SMALL LETTER RHO"},
    {0x0401, Seen::LookAlike, "CYRILLIC CAPITAL LETTER IO"},
    {0x0405, Seen::LookAlike, "CYRILLIC CAPITAL LETTER DZE"},
    {0x0406, Seen::LookAlike, "CYRILLIC CAPITAL LETTER BYELORUSSIAN-UKRAINIAN I"},
    {0x0407, Seen::LookAlike, "CYRILLIC CAPITAL LETTER YI"},
    {0x0408, Seen::LookAlike, "CYRILLIC CAPITAL LETTER JE"},
    {0x0410, Seen::LookAlike, "CYRILLIC CAPITAL LETTER A"},
    {0x0412, Seen::LookAlike, "CYRILLIC CAPITAL LETTER VE"},
    {0x0415, Seen::LookAlike, "CYRILLIC CAPITAL LETTER IE"},
    {0x041A, Seen::LookAlike, "CYRILLIC CAPITAL LETTER KA"},
    {0x041C, Seen::LookAlike, "CYRILLIC CAPITAL LETTER EM"},
    {0x041D, Seen::LookAlike, "CYRILLIC CAPITAL LETTER EN"},
    {0x041E, Seen::LookAlike, "CYRILLIC CAPITAL LETTER O"},
    {0x0420, Seen::LookAlike, "CYRILLIC CAPITAL LETTER ER"},
    {0x0421, Seen::LookAlike, "CYRILLIC CAPITAL LETTER ES"},
    {0x0422, Seen::LookAlike, "CYRILLIC CAPITAL LETTER TE"},
    {0x0423, Seen::LookAlike, "CYRILLIC CAPITAL LETTER U"},
    {0x0425, Seen::LookAlike, "CYRILLIC CAPITAL LETTER HA"},
    {0x0430, Seen::LookAlike, "CYRILLIC SMALL LETTER A"},
    {0x0435, Seen::LookAlike, "CYRILLIC SMALL LETTER IE"},
    {0x043E, Seen::LookAlike, "CYRILLIC SMALL LETTER O"},
    {0x0440, Seen::LookAlike, "CYRILLIC SMALL LETTER ER"},
    {0x0441, Seen::LookAlike, "CYRILLIC SMALL LETTER ES"},
    {0x0443, Seen::LookAlike, "CYRILLIC SMALL LETTER U"},
    {0x0445, Seen::LookAlike, "CYRILLIC SMALL LETTER HA"},
    {0x0451, Seen::LookAlike, "CYRILLIC SMALL LETTER IO"},
    {0x0455, Seen::LookAlike, "CYRILLIC SMALL LETTER DZE"},
    {0x0456, Seen::LookAlike, "CYRILLIC SMALL LETTER BYELORUSSIAN-UKRAINIAN I"},
    {0x0457, Seen::LookAlike, "CYRILLIC SMALL LETTER YI"},
    {0x0458, Seen::LookAlike, "CYRILLIC SMALL LETTER JE"},
    {0x04BB, Seen::LookAlike, "CYRILLIC SMALL LETTER SHHA"},
    {0x04CF, Seen::LookAlike, "CYRILLIC SMALL LETTER PALOCHKA"},
    {0x051A, Seen::LookAlike, "CYRILLIC CAPITAL LETTER QA"},
    {0x051B, Seen::LookAlike, "CYRILLIC SMALL LETTER QA"},
    {0x051C, Seen::LookAlike, "CYRILLIC CAPITAL LETTER WE"},
    {0x051D, Seen::LookAlike, "CYRILLIC SMALL LETTER WE"},
    {0x061C, Seen::Invisible, "ARABIC LETTER MARK"},
    {0x115F, Seen::Invisible, "HANGUL CHOSEONG FILLER"},
    {0x1160, Seen::Invisible, "HANGUL JUNGSEONG FILLER"},
    {0x1680, Seen::Blank, "OGHAM SPACE MARK"},
    {0x17B4, Seen::Invisible, "KHMER VOWEL INHERENT AQ"},
    {0x17B5, Seen::Invisible, "KHMER VOWEL INHERENT AA"},
    {0x180B, Seen::Invisible, "MONGOLIAN FREE VARIATION SELECTOR ONE"},
    {0x180C, Seen::Invisible, "MONGOLIAN FREE VARIATION SELECTOR TWO"},
    {0x180D, Seen::Invisible, "MONGOLIAN FREE VARIATION SELECTOR THREE"},
    {0x180E, Seen::Invisible, "MONGOLIAN VOWEL SEPARATOR"},
    {0x180F, Seen::Invisible, "MONGOLIAN FREE VARIATION SELECTOR FOUR"},
    {0x2000, Seen::Blank, "EN QUAD"},
    {0x2001, Seen::Blank, "EM QUAD"},
    {0x2002, Seen::Blank, "EN SPACE"},
    {0x2003, Seen::Blank, "EM SPACE"},
    {0x2004, Seen::Blank, "THREE-PER-EM SPACE"},
    {0x2005, Seen::Blank, "FOUR-PER-EM SPACE"},
    {0x2006, Seen::Blank, "SIX-PER-EM SPACE"},
    {0x2007, Seen::Blank, "FIGURE SPACE"},
    {0x2008, Seen::Blank, "PUNCTUATION SPACE"},
    {0x2009, Seen::Blank, "THIN SPACE"},
    {0x200A, Seen::Blank, "HAIR SPACE"},
    {0x200B, Seen::Invisible, "ZERO WIDTH SPACE"},
    {0x200C, Seen::Invisible, "ZERO WIDTH NON-JOINER"},
    {0x200D, Seen::Invisible, "ZERO WIDTH JOINER"},
    {0x200E, Seen::Invisible, "LEFT-TO-RIGHT MARK"},
    {0x200F, Seen::Invisible, "RIGHT-TO-LEFT MARK"},
    {0x2010, Seen::LookAlike, "HYPHEN"},
    {0x2011, Seen::LookAlike, "NON-BREAKING HYPHEN"},
    {0x2012, Seen::LookAlike, "FIGURE DASH"},
    {0x2015, Seen::LookAlike, "HORIZONTAL BAR"},
    {0x201B, Seen::LookAlike, "SINGLE HIGH-REVERSED-9 QUOTATION MARK"},
    {0x201F, Seen::LookAlike, "DOUBLE HIGH-REVERSED-9 QUOTATION MARK"},
    {0x2024, Seen::LookAlike, "ONE DOT LEADER"},
    {0x2025, Seen::LookAlike, "TWO DOT LEADER"},
    {0x2028, Seen::Invisible, "LINE SEPARATOR"},
    {0x2029, Seen::Invisible, "PARAGRAPH SEPARATOR"},
    {0x202A, Seen::Invisible, "LEFT-TO-RIGHT EMBEDDING"},
    {0x202B, Seen::Invisible, "RIGHT-TO-LEFT EMBEDDING"},
    {0x202C, Seen::Invisible, "POP DIRECTIONAL FORMATTING"},
    {0x202D, Seen::Invisible, "LEFT-TO-RIGHT OVERRIDE"},
    {0x202E, Seen::Invisible, "RIGHT-TO-LEFT OVERRIDE"},
    {0x202F, Seen::Blank, "NARROW NO-BREAK SPACE"},
    {0x2032, Seen::LookAlike, "PRIME"},
    {0x2033, Seen::LookAlike, "DOUBLE PRIME"},
    {0x2035, Seen::LookAlike, "REVERSED PRIME"},
    {0x2043, Seen::LookAlike, "HYPHEN BULLET"},
    {0x2044, Seen::LookAlike, "FRACTION SLASH"},
    {0x2053, Seen::LookAlike, "SWUNG DASH"},
    {0x205F, Seen::Blank, "MEDIUM MATHEMATICAL SPACE"},
    {0x2060, Seen::Invisible, "WORD JOINER"},
    {0x2061, Seen::Invisible, "FUNCTION APPLICATION"},
    {0x2062, Seen::Invisible, "INVISIBLE TIMES"},
    {0x2063, Seen::Invisible, "INVISIBLE SEPARATOR"},
    {0x2064, Seen::Invisible, "INVISIBLE PLUS"},
    {0x2066, Seen::Invisible, "LEFT-TO-RIGHT ISOLATE"},
    {0x2067, Seen::Invisible, "RIGHT-TO-LEFT ISOLATE"},
    {0x2068, Seen::Invisible, "FIRST STRONG ISOLATE"},
    {0x2069, Seen::Invisible, "POP DIRECTIONAL ISOLATE"},
    {0x2160, Seen::LookAlike, "ROMAN NUMERAL ONE"},
    {0x2164, Seen::LookAlike, "ROMAN NUMERAL FIVE"},
    {0x2169, Seen::LookAlike, "ROMAN NUMERAL TEN"},
    {0x216C, Seen::LookAlike, "ROMAN NUMERAL FIFTY"},
    {0x216D, Seen::LookAlike, "ROMAN NUMERAL ONE HUNDRED"},
    {0x216E, Seen::LookAlike, "ROMAN NUMERAL FIVE HUNDRED"},
    {0x216F, Seen::LookAlike, "ROMAN NUMERAL ONE THOUSAND"},
    {0x2212, Seen::LookAlike, "MINUS SIGN"},
    {0x2215, Seen::LookAlike, "DIVISION SLASH"},
    {0x2216, Seen::LookAlike, "SET MINUS"},
    {0x2217, Seen::LookAlike, "ASTERISK OPERATOR"},
    {0x2219, Seen::LookAlike, "BULLET OPERATOR"},
    {0x2223, Seen::LookAlike, "DIVIDES"},
    {0x2236, Seen::LookAlike, "RATIO"},
    {0x2800, Seen::Blank, "BRAILLE PATTERN BLANK"},
    {0x29F8, Seen::LookAlike, "BIG SOLIDUS"},
    {0x29F9, Seen::LookAlike, "BIG REVERSE SOLIDUS"},
    {0x3000, Seen::Blank, "IDEOGRAPHIC SPACE"},
    {0x301C, Seen::LookAlike, "WAVE DASH"},
    {0x3164, Seen::Invisible, "HANGUL FILLER"},
    {0xFE58, Seen::LookAlike, "SMALL EM DASH"},
    {0xFE63, Seen::LookAlike, "SMALL HYPHEN-MINUS"},
    {0xFEFF, Seen::Invisible, "ZERO WIDTH NO-BREAK SPACE"},
    {0xFFA0, Seen::Invisible, "HALFWIDTH HANGUL FILLER"},
};
// clang-format on

// The ASCII signs as Unicode names them, in the order of kSigns; their fullwidth forms are named
// "FULLWIDTH " and theirs.
constexpr std::string_view kSigns = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
// clang-format off
constexpr const char* kSignNames[] = {
    "EXCLAMATION MARK", "QUOTATION MARK", "NUMBER SIGN", "DOLLAR SIGN", "PERCENT SIGN",
    "AMPERSAND", "APOSTROPHE", "LEFT PARENTHESIS", "RIGHT PARENTHESIS", "ASTERISK", "PLUS SIGN",
    "COMMA", "HYPHEN-MINUS", "FULL STOP", "SOLIDUS", "COLON", "SEMICOLON", "LESS-THAN SIGN",
    "EQUALS SIGN", "GREATER-THAN SIGN", "QUESTION MARK", "COMMERCIAL AT", "LEFT SQUARE BRACKET",
    "REVERSE SOLIDUS", "RIGHT SQUARE BRACKET", "CIRCUMFLEX ACCENT", "LOW LINE", "GRAVE ACCENT",
    "LEFT CURLY BRACKET", "VERTICAL LINE", "RIGHT CURLY BRACKET", "TILDE"};
// clang-format on
static_assert(std::size(kSignNames) == kSigns.size());
constexpr const char* kDigitNames[] = {"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                       "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};

// Blocks of a kind whose names follow a rule, or that are named by their code alone.
constexpr char32_t kFullwidthFirst = 0xFF01; // "!", up to "~"
constexpr char32_t kFullwidthLast = 0xFF5E;
constexpr char32_t kSelectorsFirst = 0xFE00; // VARIATION SELECTOR-1 to -16
constexpr char32_t kSelectorsLast = 0xFE0F;
constexpr char32_t kMoreSelectorsFirst = 0xE0100; // VARIATION SELECTOR-17 to -256
constexpr char32_t kMoreSelectorsLast = 0xE01EF;
constexpr char32_t kMathLettersFirst = 0x1D400; // bold, italic, script … letters and digits
constexpr char32_t kMathLettersLast = 0x1D7FF;

const Named* FindNamed(char32_t code) {
    const auto* at = std::lower_bound(std::begin(kNamed), std::end(kNamed), code,
                                      [](const Named& n, char32_t c) { return n.code < c; });
    return at != std::end(kNamed) && at->code == code ? at : nullptr;
}

// The Unicode name of a character of the table or of a block named by a rule; empty for any
// other.
QString UnicodeName(char32_t code) {
    if (const Named* named = FindNamed(code))
        return QString::fromLatin1(named->name);
    if (code >= kSelectorsFirst && code <= kSelectorsLast)
        return QStringLiteral("VARIATION SELECTOR-%1")
            .arg(static_cast<uint>(code - kSelectorsFirst + 1));
    if (code >= kMoreSelectorsFirst && code <= kMoreSelectorsLast)
        return QStringLiteral("VARIATION SELECTOR-%1")
            .arg(static_cast<uint>(code - kMoreSelectorsFirst + 17));
    if (code < kFullwidthFirst || code > kFullwidthLast)
        return QString();
    const auto ascii = static_cast<char>(code - kFullwidthFirst + '!');
    QString name;
    if (ascii >= 'A' && ascii <= 'Z')
        name = QStringLiteral("LATIN CAPITAL LETTER ") + QLatin1Char(ascii);
    else if (ascii >= 'a' && ascii <= 'z')
        name = QStringLiteral("LATIN SMALL LETTER ") +
               QLatin1Char(static_cast<char>(ascii - 'a' + 'A'));
    else if (ascii >= '0' && ascii <= '9')
        name = QStringLiteral("DIGIT ") + QLatin1String(kDigitNames[ascii - '0']);
    else
        name = QLatin1String(kSignNames[kSigns.find(ascii)]);
    return QStringLiteral("FULLWIDTH ") + name;
}

// What the filer sees of a character, where it is not plainly itself.
std::optional<Seen> SeenAs(char32_t code) {
    if (const Named* named = FindNamed(code))
        return named->seen;
    if ((code >= kSelectorsFirst && code <= kSelectorsLast) ||
        (code >= kMoreSelectorsFirst && code <= kMoreSelectorsLast))
        return Seen::Invisible;
    switch (QChar::category(code)) {
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return Seen::Invisible;
    case QChar::Separator_Space:
        return Seen::Blank;
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return Seen::Mark;
    default:
        break;
    }
    if ((code >= kFullwidthFirst && code <= kFullwidthLast) ||
        (code >= kMathLettersFirst && code <= kMathLettersLast))
        return Seen::LookAlike;
    return std::nullopt;
}

bool HoldsUnit(QChar c) {
    return c == QLatin1Char('?') || platform::ToWin1252Char(c.unicode()) != '?';
}

// Whether the document holds a text: a letter typed as a base letter and its marks is held
// where the code page has it as one.
bool Holds(const QString& text) {
    const QString composed = text.normalized(QString::NormalizationForm_C);
    return std::all_of(composed.begin(), composed.end(), HoldsUnit);
}

// The character that starts at `at`, and how many code units it takes.
char32_t CodeAt(const QString& text, qsizetype at, qsizetype* units) {
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(at + 1));
    }
    *units = 1;
    return c.unicode();
}

QString CodeText(char32_t code) {
    return QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
}

// Reads a text in its order, as a refusal takes it: `held(part)` a part the document holds,
// `shown(character)` a character it cannot hold that shows as itself, `named(code, character)`
// one the refusal names by its code. A letter the document holds keeps the characters beside it
// that cannot be seen apart from it (a joiner, a variation selector): those are named; a letter
// it cannot hold is shown whole with them.
template <class Held, class Shown, class NamedBy>
void ReadAsRefused(const QString& text, Held held, Shown shown, NamedBy named) {
    struct Part {
        qsizetype at;
        qsizetype units;
        char32_t code; // named by it; 0 for a character shown as itself
    };
    std::vector<Part> parts;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = graphemes.toNextBoundary(); end > start;
         start = end, end = graphemes.toNextBoundary()) {
        const QString grapheme = text.mid(start, end - start);
        if (Holds(grapheme)) {
            held(grapheme);
            continue;
        }
        parts.clear();
        QString rest;
        // A mark shows on a letter before it; under a blank, or alone, it shows nothing.
        bool onLetter = false;
        for (qsizetype at = 0, units = 0; at < grapheme.size(); at += units) {
            const char32_t code = CodeAt(grapheme, at, &units);
            const std::optional<Seen> seen =
                units == 1 && HoldsUnit(grapheme.at(at)) ? std::nullopt : SeenAs(code);
            const bool byCode = seen && (*seen != Seen::Mark || !onLetter);
            parts.push_back({at, units, byCode ? code : 0});
            if (byCode) {
                onLetter = false;
                continue;
            }
            rest += grapheme.mid(at, units);
            if (!seen)
                onLetter = !QChar::isSpace(code) && QChar::category(code) != QChar::Other_Control;
        }
        if (!Holds(rest)) {
            shown(grapheme);
            continue;
        }
        QString part;
        for (const Part& p : parts) {
            if (!p.code) {
                part += grapheme.mid(p.at, p.units);
                continue;
            }
            if (!part.isEmpty())
                held(std::exchange(part, QString()));
            named(p.code, grapheme.mid(p.at, p.units));
        }
        if (!part.isEmpty())
            held(part);
    }
}

} // namespace

QStringList CharactersNotHeld(const QString& text) {
    QStringList found;
    const auto add = [&found](const QString& character) {
        if (!found.contains(character))
            found.append(character);
    };
    ReadAsRefused(
        text, [](const QString&) {}, add, [&add](char32_t, const QString& c) { add(c); });
    return found;
}

QString NotHeldName(const QString& character) {
    qsizetype units = 0;
    const char32_t code = character.isEmpty() ? 0 : CodeAt(character, 0, &units);
    if (character.isEmpty() || units != character.size() ||
        (units == 1 && HoldsUnit(character.front())) || !SeenAs(code))
        return QLatin1Char('"') + character + QLatin1Char('"');
    const QString name = UnicodeName(code);
    return name.isEmpty() ? CodeText(code) : CodeText(code) + QLatin1Char(' ') + name;
}

QString NotHeldText(const QStringList& characters) {
    QStringList named;
    for (const QString& character : characters)
        named.append(NotHeldName(character));
    if (named.size() == 1)
        return QStringLiteral("holds %1, a character the document cannot hold. Type the text "
                              "without it.")
            .arg(named.front());
    const QString last = named.takeLast();
    return QStringLiteral("holds %1 and %2, characters the document cannot hold. Type the text "
                          "without them.")
        .arg(named.join(QStringLiteral(", ")), last);
}

QString NotHeldShown(const QString& text) {
    QString shown;
    const auto asItIs = [&shown](const QString& part) { shown += part; };
    ReadAsRefused(text, asItIs, asItIs, [&shown](char32_t code, const QString&) {
        shown += QLatin1Char('[') + CodeText(code) + QLatin1Char(']');
    });
    return shown;
}
