/*
 * Brings spoken text to one form for comparison: normalize filters it character by character, then
 * lowers the case and tidies the spaces, while withoutQuotes only strips the ends.
 */
#include "Core/PhraseText.h"

#include "Core/LetterScalars.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{
bool isPhraseCharacter(char32_t scalar)
{
    if (scalar == U'\t' || LetterScalars::isLetterOrMark(scalar))
        return true;
    const auto category = QChar::category(scalar);
    return category == QChar::Number_DecimalDigit || category == QChar::Separator_Space;
}
}

QString PhraseText::normalize(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    // Whole code points, so a letter stored as a surrogate pair is classified once, not as two
    // halves.
    for (const char32_t scalar : text.toUcs4()) {
        if (isPhraseCharacter(scalar))
            kept.append(QString::fromUcs4(&scalar, 1));
        else
            kept.append(u' ');
    }
    // "Hey, Bob!" arrives as "Hey  Bob " and leaves as "hey bob".
    static const QRegularExpression spaces(u" +"_s);
    // Only spaces and tabs can stand at the ends by now, which is all trimming takes.
    return kept.toLower().replace(spaces, u" "_s).trimmed();
}

QString PhraseText::withoutQuotes(const QString &text)
{
    static const QString quotes = u"\"'`"_s;
    qsizetype start = 0;
    qsizetype end = text.size();
    // Text made only of quotes ends up empty; inner ones, as in "don't", stay.
    while (start < end && quotes.contains(text.at(start)))
        ++start;
    while (end > start && quotes.contains(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}
