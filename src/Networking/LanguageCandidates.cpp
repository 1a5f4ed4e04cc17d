#include "Networking/LanguageCandidates.h"

#include "Core/BlankText.h"
#include "Platform/AudioFiles/UploadPreparation.h"

std::optional<QString> LanguageCandidates::effectiveHint(const std::optional<QString> &hint)
{
    if (!hint || BlankText::trimmed(*hint).isEmpty())
        return std::nullopt;
    return hint;
}

std::optional<QStringList> LanguageCandidates::normalised(const std::optional<QStringList> &candidates)
{
    return UploadPreparation::normalisedLanguageCandidates(candidates);
}
