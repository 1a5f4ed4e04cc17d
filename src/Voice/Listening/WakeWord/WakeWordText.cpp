/*
 * Folds text one character at a time, so that each folded unit can record where its character
 * began, and maps folded ranges back to the original through that record. The word splitter uses
 * the same folding but drops the indexes. Folded text may be longer or shorter than its source, so
 * an index into one has no meaning in the other until originalStart or originalEnd has converted
 * it.
 */
#include "Voice/Listening/WakeWord/WakeWordText.h"

#include <QStringView>

using namespace Qt::StringLiterals;

namespace WakeWordText
{
namespace
{
constexpr char16_t kEmDash = 0x2014;
constexpr char16_t kEnDash = 0x2013;
constexpr char16_t kEllipsis = 0x2026;

bool isQuoteOrBracket(QChar c)
{
    switch (c.unicode()) {
    case u'"':
    case u'\'':
    case 0x201C:
    case 0x201D:
    case 0x2018:
    case 0x2019:
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'{':
    case u'}':
        return true;
    default:
        return false;
    }
}
}

qsizetype Folded::originalStart(qsizetype foldedStart) const
{
    // A start past the last folded unit gives the index after the last recorded origin, and 0 when
    // nothing was folded.
    return foldedStart < origin.size() ? origin[foldedStart] : (origin.isEmpty() ? 0 : origin.last() + 1);
}

qsizetype Folded::originalEnd(qsizetype foldedEnd, const QString &original) const
{
    // Marks dropped after the last letter have no folded unit, so an end at the end takes the
    // whole rest of the original.
    if (foldedEnd >= origin.size())
        return original.size();
    // From here on origin[foldedEnd - 1] is read, so 0 has to be answered first.
    if (foldedEnd == 0)
        return 0;
    // An end inside one character's expansion ("…" read as "...") takes the whole character.
    qsizetype end = origin[foldedEnd];
    if (end == origin[foldedEnd - 1]) {
        end = origin[foldedEnd - 1] + 1;
        if (end < original.size() && original[end].isLowSurrogate())
            ++end;
    }
    // This is where the next folded unit began, so dropped marks stay with their letter: "e",
    // U+0301, "x" folds to "ex" with origins 0 and 2, and a folded end of 1 gives 2.
    return end;
}

Folded fold(const QString &text)
{
    Folded folded;
    folded.text.reserve(text.size());
    folded.origin.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype start = i;
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        i += pair ? 2 : 1;
        if (text[start].unicode() < 0x80) {
            folded.text.append(text[start]);
            folded.origin.append(start);
            continue;
        }
        // Decomposing the whole text at once would lose which character each unit came from.
        const QString decomposed = text.mid(start, i - start).normalized(QString::NormalizationForm_KD);
        for (qsizetype k = 0; k < decomposed.size(); ++k) {
            const bool markPair = decomposed[k].isHighSurrogate() && k + 1 < decomposed.size();
            const char32_t codePoint =
                markPair ? QChar::surrogateToUcs4(decomposed[k], decomposed[k + 1]) : char32_t(decomposed[k].unicode());
            const qsizetype units = markPair ? 2 : 1;
            // Text and origin grow together or not at all; a skipped mark adds to neither, which
            // keeps their indexes aligned.
            if (QChar::category(codePoint) != QChar::Mark_NonSpacing) {
                for (qsizetype u = 0; u < units; ++u) {
                    folded.text.append(decomposed[k + u]);
                    folded.origin.append(start);
                }
            }
            k += units - 1;
        }
    }
    return folded;
}

bool isSeparator(QChar c)
{
    if (c.isSpace())
        return true;
    switch (c.unicode()) {
    case u',':
    case u'.':
    case u':':
    case u';':
    case u'!':
    case u'?':
    case u'-':
    case kEmDash:
    case kEnDash:
    case kEllipsis:
        return true;
    default:
        return false;
    }
}

bool isPhrasePunctuation(QChar c)
{
    return isSeparator(c) || isQuoteOrBracket(c);
}

QStringList phraseWords(const QString &phrase)
{
    // Lower-casing can change the length, which does no harm here because origin is not used.
    // Apostrophes split too: "Don't stop" gives "don", "t", "stop".
    QString folded = fold(phrase).text.toLower();
    for (QChar &c : folded) {
        if (isPhrasePunctuation(c))
            c = u' ';
    }
    return folded.split(u' ', Qt::SkipEmptyParts);
}
}
