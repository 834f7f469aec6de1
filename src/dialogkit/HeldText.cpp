#include "dialogkit/HeldText.h"

#include "platform/Win1252.h"

#include <QTextBoundaryFinder>

#include <algorithm>

QStringList CharactersNotHeld(const QString& text) {
    QStringList found;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = graphemes.toNextBoundary(); end > start;
         start = end, end = graphemes.toNextBoundary()) {
        const QString character = text.mid(start, end - start);
        const QString composed = character.normalized(QString::NormalizationForm_C);
        const bool held = std::all_of(composed.begin(), composed.end(), [](QChar c) {
            return c == QLatin1Char('?') || platform::ToWin1252Char(c.unicode()) != '?';
        });
        if (!held && !found.contains(character))
            found.append(character);
    }
    return found;
}

QString NotHeldText(const QStringList& characters) {
    QStringList quoted;
    for (const QString& character : characters)
        quoted.append(QLatin1Char('"') + character + QLatin1Char('"'));
    if (quoted.size() == 1)
        return QStringLiteral("holds %1, a character the document cannot hold. Type the text "
                              "without it.")
            .arg(quoted.front());
    const QString last = quoted.takeLast();
    return QStringLiteral("holds %1 and %2, characters the document cannot hold. Type the text "
                          "without them.")
        .arg(quoted.join(QStringLiteral(", ")), last);
}
