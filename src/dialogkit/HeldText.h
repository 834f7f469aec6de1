#pragma once

#include <QString>
#include <QStringList>

// What a box may keep of a text: records, documents and the settings files are single-byte
// (Windows-1252), so a character outside that code page would be stored as "?". Every box whose
// text is stored refuses such a character by these words, wherever the filer typed it.
//
// A character the filer cannot find by looking is named by its code and its Unicode name: one
// that shows nothing (a format or control character, a line or paragraph separator, a variation
// selector, a combining mark with no letter under it), a blank other than the document's own, and
// one drawn as a character the document holds (a division slash, a minus sign, a fullwidth "A", a
// Cyrillic "а"). Any other is quoted as it shows ("中").

// The characters of a text the document cannot hold, each once, as the filer sees them: a
// letter with its marks, a symbol of two code units whole. A letter typed as a base letter and
// its marks is held where the code page has it as one. A character that cannot be seen beside a
// letter the document holds (a joiner after it) is one on its own.
QStringList CharactersNotHeld(const QString& text);

// How a refusal names one of those characters: "U+200B ZERO WIDTH SPACE" (its code alone where
// it has no name here), or "中" in quotes.
QString NotHeldName(const QString& character);

// Why such a text is refused, as the refusal ends ("holds "中", a character the document cannot
// hold. Type the text without it.").
QString NotHeldText(const QStringList& characters);

// The text as a refusal quotes it, so that the place of a character named by its code can be
// found: that character as its code in brackets ("DAL[U+200B]LAS"), every other as typed.
QString NotHeldShown(const QString& text);
