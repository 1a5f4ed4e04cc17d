/*
 * Tidies the language hint and the candidate tags, turning blank input into none.
 */
#include "Networking/LanguageCandidates.h"

#include "Core/BlankText.h"

std::optional<QString> LanguageCandidates::effectiveHint(const std::optional<QString> &hint)
{
    if (!hint || BlankText::trimmed(*hint).isEmpty())
        return std::nullopt;
    return hint;
}

std::optional<QStringList> LanguageCandidates::normalised(const std::optional<QStringList> &candidates)
{
    if (!candidates)
        return std::nullopt;
    QStringList codes;
    for (const QString &tag : *candidates) {
        // A line break is not trimmed: it stays part of the code.
        const QString trimmed = BlankText::trimmed(tag);
        if (trimmed.isEmpty())
            continue;
        const QStringList pieces = trimmed.split(u'-', Qt::SkipEmptyParts);
        // "en-US" splits into "en" and "US" and gives "en"; a lone "-" has no pieces and stays as
        // it is.
        const QString code = (pieces.isEmpty() ? trimmed : pieces.first()).toLower();
        // Duplicates keep the place of their first appearance, so the caller's order survives.
        if (!code.isEmpty() && !codes.contains(code))
            codes.append(code);
    }
    if (codes.isEmpty())
        return std::nullopt;
    return codes;
}
