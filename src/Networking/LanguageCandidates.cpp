#include "Networking/LanguageCandidates.h"

namespace
{
QString trimmedSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}
}

std::optional<QString> LanguageCandidates::effectiveHint(const std::optional<QString> &hint)
{
    if (!hint || trimmedSpacesAndTabs(*hint).isEmpty())
        return std::nullopt;
    return hint;
}

std::optional<QStringList> LanguageCandidates::normalised(const std::optional<QStringList> &candidates)
{
    if (!candidates)
        return std::nullopt;
    QStringList codes;
    for (const QString &candidate : *candidates) {
        const QString trimmed = trimmedSpacesAndTabs(candidate);
        if (trimmed.isEmpty())
            continue;
        const QStringList pieces = trimmed.split(u'-', Qt::SkipEmptyParts);
        const QString code = (pieces.isEmpty() ? trimmed : pieces.first()).toLower();
        if (!code.isEmpty() && !codes.contains(code))
            codes.append(code);
    }
    if (codes.isEmpty())
        return std::nullopt;
    return codes;
}
