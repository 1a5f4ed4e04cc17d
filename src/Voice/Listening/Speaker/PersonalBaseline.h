// How the owner usually sounds, per user: running statistics of the spectral centroid and of the
// pitch's inter-quartile range over strongly accepted utterances, with an outlier guard, reset,
// adoption by another user id and a one-time back-fill from the event journal.
#pragma once

#include <QByteArray>
#include <QString>

class SettingsStore;

struct RunningBaseline {
    double mean = 0;
    double m2 = 0;
    int count = 0;

    [[nodiscard]] double std() const;
    // Welford's step.
    void update(double x);
    // Welford's step up to `maxCount` values, then a sliding statistic of about that many.
    void updateCapped(double x, int maxCount);
};

namespace PersonalBaseline
{
inline constexpr int cap = 200;
// The outlier guard starts with this many values.
inline constexpr int guardCount = 5;
// The journal lines the back-fill looks at, the last ones.
inline constexpr int backfillLines = 500;

enum class Kind { centroid, iqr };

[[nodiscard]] RunningBaseline load(const SettingsStore &settings, const QString &user, Kind kind);
void save(SettingsStore &settings, const QString &user, Kind kind, const RunningBaseline &baseline);
// The spread the guards divide by: the deviation, floored at 18 % of the mean (centroid) or
// 40 % (pitch spread).
[[nodiscard]] double effectiveStd(const RunningBaseline &baseline, Kind kind);
// The smaller count of the user's two baselines.
[[nodiscard]] int sampleCount(const SettingsStore &settings, const QString &user);

// Takes one strongly accepted utterance unless it is an outlier in either measure; true when taken.
bool update(SettingsStore &settings, const QString &user, double centroidHz, double iqrHz);
void reset(SettingsStore &settings, const QString &user);
[[nodiscard]] bool has(const SettingsStore &settings, const QString &user);
// Copies each value the target lacks from the source; true when anything was copied.
bool adopt(SettingsStore &settings, const QString &fromUser, const QString &toUser);
// Replays the owner gate's strong accepts ("voice.match" events) of the journal's last lines into
// a baseline with fewer than five values; the number of utterances taken.
int backfillFromJournal(SettingsStore &settings, const QString &user, const QByteArray &journal);
}
