#include "App/Instance/InstancePreference.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace InstancePreference
{
int buildPreferenceScore(const std::optional<QString> &location)
{
    if (!location || location->isEmpty())
        return 0;
    if (location->contains(u"/build/src/App/"_s))
        return 30;
    if (location->contains(u"/src/App/"_s) || location->startsWith(u"/tmp/"_s))
        return 10;
    return 20;
}

QDateTime buildDate(const std::optional<QString> &location)
{
    static const QDateTime distantPast = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    if (!location || location->isEmpty())
        return distantPast;
    const QFileInfo info(*location);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    return modified.isValid() ? modified.toUTC() : distantPast;
}

std::optional<QString> normalizedLocation(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // A binary replaced on disk no longer resolves; its path as given still names the copy.
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

CopyDescription describe(qint32 processID, const QString &location, std::optional<quint64> startTime)
{
    const std::optional<QString> normalized = normalizedLocation(location);
    return {processID, normalized, buildPreferenceScore(normalized), buildDate(normalized), startTime};
}

bool startedBefore(const CopyDescription &a, const CopyDescription &b)
{
    if (a.startTime && b.startTime && *a.startTime != *b.startTime)
        return *a.startTime < *b.startTime;
    return a.processID < b.processID;
}

namespace
{
// Score first, then the later build, then the copy started first.
bool ranksAbove(const CopyDescription &a, const CopyDescription &b)
{
    if (a.score != b.score)
        return a.score > b.score;
    if (a.buildDate != b.buildDate)
        return a.buildDate > b.buildDate;
    return startedBefore(a, b);
}
}

std::optional<CopyDescription> preferredExistingInstance(const QList<CopyDescription> &among,
                                                         const CopyDescription &current)
{
    // The same build twice: no score or date can tell them apart, the one that queued first stays.
    for (const CopyDescription &candidate : among) {
        if (candidate.queuedAhead && candidate.location == current.location)
            return candidate;
    }
    // A copy of another program file is never ended from here, however this launch ranks: it may be
    // in the middle of a dictation, and a link or a second build must not cost the user that. This
    // launch gives way to the best of them.
    std::optional<CopyDescription> best;
    for (const CopyDescription &candidate : among) {
        if (!candidate.queuedAhead || candidate.location == current.location)
            continue;
        // Strictly better only: on a full tie the earlier in the list is kept.
        if (!best || ranksAbove(candidate, *best))
            best = candidate;
    }
    return best;
}
}
