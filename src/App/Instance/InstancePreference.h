// Which of two copies of the application should serve the user: where each was started from,
// how recent its build is, and the choice among running copies that follows from both.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace InstancePreference
{
// One copy as the choice sees it.
struct CopyDescription {
    qint32 processID = 0;
    // The executable, absolute with symbolic links resolved; none when it could not be read.
    std::optional<QString> location;
    int score = 0;
    QDateTime buildDate;
    // When the process was started (clock ticks since boot); none when it could not be read.
    std::optional<quint64> startTime = std::nullopt;
    // Whether it queued for the application's bus name before this launch did. Only such a copy
    // is ever given way to: one queued after it may not have seen this launch, and decides by the
    // same rule to give way to it.
    bool queuedAhead = true;

    friend bool operator==(const CopyDescription &, const CopyDescription &) = default;
};

// Higher wins: 30 for the build `scripts/run` makes ("<checkout>/build/src/App/"), 20 for an
// installed copy (any other place), 10 for other build trees ("…/src/App/" under build-tests,
// build-bench…) and throw-away copies under "/tmp/", 0 without a location.
[[nodiscard]] int buildPreferenceScore(const std::optional<QString> &location);
// When the executable was last written; the distant past when it cannot be read.
[[nodiscard]] QDateTime buildDate(const std::optional<QString> &location);
// Absolute, symbolic links resolved; none for an empty or unreadable path.
[[nodiscard]] std::optional<QString> normalizedLocation(const QString &path);
// The description of a copy at `location` (empty: unknown).
[[nodiscard]] CopyDescription describe(qint32 processID, const QString &location,
                                       std::optional<quint64> startTime = std::nullopt);
// Whether `a` came up before `b`: by start time where both are known, by the lower process number
// only when the start times cannot tell (unknown, or the same tick). After process numbers wrap, a
// relaunch can have the lower one.
[[nodiscard]] bool startedBefore(const CopyDescription &a, const CopyDescription &b);

// The copy this launch should give way to, or none when this launch should stay. Only copies
// queued for the bus name before this launch count: the order of that queue is the one every copy
// sees alike, so two launches at once never both stay nor both give way, whichever saw the other.
// A copy of the same program file ahead in the queue is given way to, the first of them; otherwise
// the best of the copies of other program files ahead, by score, then by the later build, then by
// the earlier start. Copies queued after this launch give way to it by themselves.
[[nodiscard]] std::optional<CopyDescription> preferredExistingInstance(const QList<CopyDescription> &among,
                                                                       const CopyDescription &current);
}
