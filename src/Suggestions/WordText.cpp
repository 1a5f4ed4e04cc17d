#include "Suggestions/WordText.h"

#include "Core/GraphemeText.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <QList>

#include <algorithm>
#include <memory>
#include <numeric>

using namespace Qt::StringLiterals;

namespace
{
icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

bool isTitleAbbreviation(const QString &word)
{
    static const QStringList titles{u"Dr"_s,  u"Mr"_s,   u"Mrs"_s, u"Ms"_s,  u"Prof"_s, u"St"_s, u"Mt"_s, u"Jr"_s,
                                    u"Sr"_s,  u"Capt"_s, u"Gen"_s, u"Lt"_s,  u"Col"_s,  u"Sgt"_s, u"Rev"_s, u"Fr"_s};
    return titles.contains(word);
}

bool isWordCodePoint(char32_t codePoint)
{
    const auto category = u_charType(UChar32(codePoint));
    switch (category) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
    case U_DECIMAL_DIGIT_NUMBER:
    case U_LETTER_NUMBER:
    case U_OTHER_NUMBER:
        return true;
    default:
        return false;
    }
}
}

namespace WordText
{
QString composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QString lowercased(const QString &text)
{
    icu::UnicodeString unicode = toIcu(text);
    unicode.toLower(icu::Locale::getRoot());
    return composed(fromIcu(unicode));
}

QStringList characters(const QString &text)
{
    return GraphemeText::clusters(composed(text));
}

QStringList words(const QString &text)
{
    QStringList result;
    QString current;
    for (const char32_t codePoint : text.toUcs4()) {
        if (isWordCodePoint(codePoint)) {
            current.append(QString::fromUcs4(&codePoint, 1));
        } else if (!current.isEmpty()) {
            result.append(composed(current));
            current.clear();
        }
    }
    if (!current.isEmpty())
        result.append(composed(current));
    return result;
}

QList<WordToken> wordTokens(const QString &text)
{
    QList<WordToken> tokens;
    const icu::UnicodeString unicode = toIcu(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    std::unique_ptr<icu::BreakIterator> sentences(
        icu::BreakIterator::createSentenceInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !words || !sentences)
        return tokens;
    words->setText(unicode);
    sentences->setText(unicode);

    int32_t previousSentence = -1;
    int32_t previousEnd = 0;
    int32_t start = words->first();
    for (int32_t end = words->next(); end != icu::BreakIterator::DONE; start = end, end = words->next()) {
        if (words->getRuleStatus() < UBRK_WORD_NONE_LIMIT)
            continue;
        const int32_t sentence = sentences->isBoundary(start) ? start : sentences->preceding(start);
        const QString word(reinterpret_cast<const QChar *>(unicode.getBuffer() + start), end - start);
        bool startsSentence = sentence != previousSentence;
        // ICU ends a sentence at "Dr." when its data has no abbreviation list; a title before a
        // name does not end one.
        if (startsSentence && !tokens.isEmpty() && isTitleAbbreviation(tokens.last().text)
            && QStringView(text).mid(previousEnd, start - previousEnd).trimmed() == u".")
            startsSentence = false;
        tokens.append({word, startsSentence});
        previousSentence = sentence;
        previousEnd = end;
    }
    return tokens;
}

int editDistance(const QStringList &left, const QStringList &right)
{
    if (left.isEmpty())
        return int(right.size());
    if (right.isEmpty())
        return int(left.size());
    QList<int> previous(right.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    QList<int> row(right.size() + 1);
    for (qsizetype i = 1; i <= left.size(); ++i) {
        row[0] = int(i);
        for (qsizetype j = 1; j <= right.size(); ++j) {
            const int substitution = previous[j - 1] + (left.at(i - 1) == right.at(j - 1) ? 0 : 1);
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1, substitution});
        }
        std::swap(previous, row);
    }
    return previous.last();
}
}
