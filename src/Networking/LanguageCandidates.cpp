#include "Networking/LanguageCandidates.h"

#include "Platform/AudioFiles/UploadPreparation.h"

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
    return UploadPreparation::normalisedLanguageCandidates(candidates);
}
