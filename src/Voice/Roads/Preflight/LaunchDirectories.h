// The temporary work folders a first dictation writes into, made private at launch.
#pragma once

#include <QDateTime>
#include <QStringList>

namespace LaunchDirectories
{
struct Result {
    // Labels of the folders that exist afterwards, in table order.
    QStringList readyLabels;
    // "<label>: <why>" for each folder that could not be made.
    QStringList failures;
};

// Each folder directly under the private runtime folder, 0700, ours: "recordings"
// (nolvar-recordings), "utterances" (nolvar-utterances), "debug_audio" (nolvar-debug-audio),
// "retry_cache" (nolvar-retry-cache). A failure does not stop the others.
[[nodiscard]] Result ensure();

// Removes the recordings a run before this one left in nolvar-recordings (those last written
// before `launchedAt`): a dictation in flight when that run ended has its retry copy elsewhere,
// so nothing refers to them. Answers how many went.
int removeLeftRecordings(const QDateTime &launchedAt);
}
