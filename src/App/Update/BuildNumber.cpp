/*
 * Reads build numbers strictly, so that text which is not quite a number gives none instead of a
 * guess.
 */
#include "App/Update/BuildNumber.h"

#include "Core/BuildConfig.h"

#include <QStringList>

namespace
{
std::optional<qint64> wholeInteger(const QString &text)
{
    const qsizetype start = (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) ? 1 : 0;
    if (start == text.size())
        return std::nullopt;
    // Checked by hand because toLongLong() would also accept surrounding spaces, as in the last
    // piece of "1.4. 212".
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
}

std::optional<qint64> BuildNumber::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const auto whole = wholeInteger(trimmed))
        return whole;
    // Empty pieces are skipped, so "212." is 212 and "..." is none; "1.4" reads as 4.
    const QStringList pieces = trimmed.split(u'.', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    return wholeInteger(pieces.last());
}

std::optional<qint64> BuildNumber::current()
{
    return parse(QString::number(BuildConfig::buildNumber));
}
