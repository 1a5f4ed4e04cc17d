/*
 * Walks a text from one grapheme boundary to the next with Qt's finder, to count, cut or split it.
 * The finder starts at 0, so its first step lands on the end of the first cluster, and it returns
 * -1 past the last one.
 */
#include "Core/GraphemeText.h"

#include <QTextBoundaryFinder>

qsizetype GraphemeText::count(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

QString GraphemeText::truncated(const QString &text, qsizetype maxCharacters)
{
    // A cluster is at least one UTF-16 unit, so a short text needs no scan.
    if (maxCharacters < 0 || text.size() <= maxCharacters)
        return text;
    if (maxCharacters == 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    while (finder.toNextBoundary() >= 0) {
        // With "e", a combining accent and "x" and a limit of 1, the first boundary is at 2, so
        // both units of the accented letter stay.
        if (++seen == maxCharacters)
            return text.left(finder.position());
    }
    return text;
}

QStringList GraphemeText::clusters(const QString &text)
{
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() >= 0) {
        const qsizetype end = finder.position();
        result.append(text.mid(start, end - start));
        start = end;
    }
    return result;
}
