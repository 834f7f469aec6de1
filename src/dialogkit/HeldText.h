#pragma once

#include <QString>
#include <QStringList>

// What a box may keep of a text: records, documents and the settings files are single-byte
// (Windows-1252), so a character outside that code page would be stored as "?". Every box whose
// text is stored refuses such a character by these words, wherever the filer typed it.

// The characters of a text the document cannot hold, each once, as the filer sees them: a
// letter with its marks, a symbol of two code units whole. A letter typed as a base letter and
// its marks is held where the code page has it as one.
QStringList CharactersNotHeld(const QString& text);

// Why such a text is refused, as the refusal ends ("holds "中", a character the document cannot
// hold. Type the text without it.").
QString NotHeldText(const QStringList& characters);
