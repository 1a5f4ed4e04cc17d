// The right rail's figures from plain copies of the store's rows: total words, the words and
// audio time behind words per minute, and the calendar days since the first use, today included.
#pragma once

#include "Models/UserCalendar.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct UsageDayStatsSnapshot {
    QString dayKey;
    qint64 wordCount = 0;
    double minutesUsed = 0;
};

struct DictationStatsSnapshot {
    QDateTime createdAt;
    qint64 wordCount = 0;
    double audioDurationSeconds = 0;
};

struct RightRailFigures {
    static constexpr qint64 voiceProfileThreshold = 2000;
    static constexpr int usageDayLimit = 365;
    static constexpr int recentDictationLimit = 50;

    qint64 totalWords = 0;
    qint64 wpmWords = 0;
    double totalAudioSeconds = 0;
    qint64 daysCount = 1;

    // `usageDays` are the newest rows by day key, `recent` the newest dictations, `firstCreatedAt`
    // the oldest dictation of all; `now` and `calendar` fix today.
    [[nodiscard]] static RightRailFigures compute(const QList<UsageDayStatsSnapshot> &usageDays,
                                                  const QList<DictationStatsSnapshot> &recent,
                                                  const std::optional<QDateTime> &firstCreatedAt,
                                                  const QDateTime &now, const UserCalendar &calendar);
    // The start of the day a key such as "2024-05-01" (or "2024-5-1") names; none for anything
    // but three numbers or a day the calendar does not have.
    [[nodiscard]] static std::optional<QDateTime> date(const QString &dayKey, const UserCalendar &calendar);

    // Rounded words per minute in plain digits, or "—" without audio time.
    [[nodiscard]] QString wpmLabel() const;
    // Toward the voice profile, 0 to 1.
    [[nodiscard]] double voiceProfileProgress() const;

    friend bool operator==(const RightRailFigures &, const RightRailFigures &) = default;
};
