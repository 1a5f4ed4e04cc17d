#include "Core/PhraseText.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{
bool isPhraseCharacter(char32_t scalar)
{
    if (scalar == U'\t')
        return true;
    switch (QChar::category(scalar)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Separator_Space:
        return true;
    default:
        return false;
    }
}
}

QString PhraseText::normalize(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const char32_t scalar : text.toUcs4()) {
        if (isPhraseCharacter(scalar))
            kept.append(QString::fromUcs4(&scalar, 1));
        else
            kept.append(u' ');
    }
    static const QRegularExpression spaces(u" +"_s);
    // Only spaces and tabs can stand at the ends by now, which is all trimming takes.
    return kept.toLower().replace(spaces, u" "_s).trimmed();
}

QString PhraseText::withoutQuotes(const QString &text)
{
    static const QString quotes = u"\"'`"_s;
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && quotes.contains(text.at(start)))
        ++start;
    while (end > start && quotes.contains(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}
