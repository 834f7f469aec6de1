#include "dialogkit/HeldText.h"

#include <gtest/gtest.h>

// A character the document cannot hold, as a refusal names it: one the filer cannot see (a
// format character, a control, a variation selector, a mark with no letter under it), a blank
// other than the document's own, or one drawn as a character the document holds by its code and
// Unicode name, or its code alone where the table has no name for it; any other as it shows.
TEST(HeldText, ACharacterTheFilerCannotFindIsNamedByItsCodeAndName) {
    const struct {
        QString character;
        QString named;
    } cases[] = {
        {QStringLiteral("\u200b"), QStringLiteral("U+200B ZERO WIDTH SPACE")},
        {QStringLiteral("\u2066"), QStringLiteral("U+2066 LEFT-TO-RIGHT ISOLATE")},
        {QStringLiteral("\ufe0f"), QStringLiteral("U+FE0F VARIATION SELECTOR-16")},
        {QStringLiteral("\U000E0101"), QStringLiteral("U+E0101 VARIATION SELECTOR-18")},
        {QStringLiteral("\u0301"), QStringLiteral("U+0301 COMBINING ACUTE ACCENT")},
        {QStringLiteral("\u0085"), QStringLiteral("U+0085")},
        {QStringLiteral("\u2003"), QStringLiteral("U+2003 EM SPACE")},
        {QStringLiteral("\u3000"), QStringLiteral("U+3000 IDEOGRAPHIC SPACE")},
        {QStringLiteral("\u2215"), QStringLiteral("U+2215 DIVISION SLASH")},
        {QStringLiteral("\u2212"), QStringLiteral("U+2212 MINUS SIGN")},
        {QStringLiteral("\u02bc"), QStringLiteral("U+02BC MODIFIER LETTER APOSTROPHE")},
        {QStringLiteral("\uff21"), QStringLiteral("U+FF21 FULLWIDTH LATIN CAPITAL LETTER A")},
        {QStringLiteral("\uff5a"), QStringLiteral("U+FF5A FULLWIDTH LATIN SMALL LETTER Z")},
        {QStringLiteral("\uff11"), QStringLiteral("U+FF11 FULLWIDTH DIGIT ONE")},
        {QStringLiteral("\uff0f"), QStringLiteral("U+FF0F FULLWIDTH SOLIDUS")},
        {QStringLiteral("\u0410"), QStringLiteral("U+0410 CYRILLIC CAPITAL LETTER A")},
        {QStringLiteral("\u03bf"), QStringLiteral("U+03BF GREEK SMALL LETTER OMICRON")},
        {QStringLiteral("\U0001D400"), QStringLiteral("U+1D400")},
        {QStringLiteral("\u4e2d"), QStringLiteral("\"\u4e2d\"")},
        {QStringLiteral("\u03a9"), QStringLiteral("\"\u03a9\"")},
        {QStringLiteral("\U0001F600"), QStringLiteral("\"\U0001F600\"")},
        {QStringLiteral("q\u0303"), QStringLiteral("\"q\u0303\"")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotHeldName(c.character), c.named) << c.named.toStdString();
}

// A text as a refusal quotes it and says what it holds: a character named by its code stands
// in its place as that code, even beside a letter it cannot be seen apart from (a joiner after
// an "E" with its accent); a letter the document cannot hold is quoted whole with what goes
// with it.
TEST(HeldText, ATextShowsEachCharacterNamedByItsCodeWhereItStands) {
    const struct {
        QString text;
        QString shown;
        QString why; // empty: the document holds the text
    } cases[] = {
        {QStringLiteral("DAL\u200bLAS"), QStringLiteral("DAL[U+200B]LAS"),
         QStringLiteral("holds U+200B ZERO WIDTH SPACE, a character the document cannot hold. "
                        "Type the text without it.")},
        {QStringLiteral("JOSE\u0301\u200d"), QStringLiteral("JOSE\u0301[U+200D]"),
         QStringLiteral("holds U+200D ZERO WIDTH JOINER, a character the document cannot hold. "
                        "Type the text without it.")},
        {QStringLiteral("12\u2003\u0301ELM \u0410\u0301"),
         QStringLiteral("12[U+2003][U+0301]ELM [U+0410][U+0301]"),
         QStringLiteral("holds U+2003 EM SPACE, U+0301 COMBINING ACUTE ACCENT and U+0410 "
                        "CYRILLIC CAPITAL LETTER A, characters the document cannot hold. Type "
                        "the text without them.")},
        {QStringLiteral("A\ufe0fB \u5317\u200d \u200b\u200b"),
         QStringLiteral("A[U+FE0F]B \u5317\u200d [U+200B][U+200B]"),
         QStringLiteral("holds U+FE0F VARIATION SELECTOR-16, \"\u5317\u200d\" and U+200B ZERO "
                        "WIDTH SPACE, characters the document cannot hold. Type the text "
                        "without them.")},
        {QStringLiteral("CAFE\u0301 \u00a0IT'S\t\u00ad?"),
         QStringLiteral("CAFE\u0301 \u00a0IT'S\t\u00ad?"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        EXPECT_EQ(NotHeldShown(c.text), c.shown);
        const QStringList notHeld = CharactersNotHeld(c.text);
        EXPECT_EQ(notHeld.isEmpty() ? QString() : NotHeldText(notHeld), c.why);
    }
}
