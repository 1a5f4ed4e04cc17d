/*
 * Trims outer whitespace and calls no transcript a likely hallucination; the pattern list it
 * reports is empty and the settings are not read.
 */
#include "Voice/Cleanup/WhisperHallucinationFilter.h"

namespace WhisperHallucinationFilter
{
const QStringList &builtInPatterns()
{
    static const QStringList phrases;
    return phrases;
}

QStringList patterns(const SettingsStore &)
{
    return builtInPatterns();
}

QString stripEdges(const QString &transcript, const SettingsStore &)
{
    return transcript.trimmed();
}

bool isLikely(const QString &, const SettingsStore &)
{
    return false;
}
}
