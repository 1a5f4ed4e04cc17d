#include "Suggestions/WordText.h"

#include "Core/GraphemeText.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <QList>

#include <algorithm>
#include <numeric>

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
