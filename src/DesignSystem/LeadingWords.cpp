/*
 * Cleans each piece of the split line and keeps the first ones that still read as words, up to the
 * requested count.
 */
#include "DesignSystem/LeadingWords.h"

#include "Core/GraphemeText.h"
#include "Core/LetterScalars.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QStringList LeadingWords::of(const QString &text, int count)
{
    QString spaced = text;
    // Em dash, hyphen-minus and ellipsis separate words; a tab does not.
    for (const QChar separator : {QChar(0x2014), QChar(u'-'), QChar(0x2026)})
        spaced.replace(separator, u' ');
    QStringList words;
    for (const QString &piece : spaced.split(QRegularExpression(u"[ \n]"_s), Qt::SkipEmptyParts)) {
        if (words.size() >= count)
            break;
        QString word;
        // Going by code point keeps letters outside the BMP whole, where single QChars would split
        // them.
        for (const char32_t codePoint : piece.toUcs4()) {
            if (LetterScalars::isLetterOrMark(codePoint))
                word.append(QString::fromUcs4(&codePoint, 1));
        }
        if (GraphemeText::count(word) >= 2)
            words << word.toUpper();
    }
    if (words.isEmpty())
        return {u"NOLVAR"_s};
    return words;
}
