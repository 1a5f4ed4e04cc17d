// The insights page's figures over thirty days of dictation: total words, minutes saved against
// typing, the applications and tones that received the most words, and minutes per day for the
// heatmap. Plain values in, plain values out.
#pragma once

#include "Models/UserCalendar.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

struct InsightsDictation {
    qint64 wordCount = 0;
    double audioDurationSeconds = 0;
    QString hostApplicationID;
    QString tone;
};

struct InsightsUsageDay {
    QString dayKey;
    qint64 wordCount = 0;
    double minutesUsed = 0;
};

// One ranked row: the name shown and the words counted.
struct InsightsEntry {
    QString label;
    qint64 value = 0;
    friend bool operator==(const InsightsEntry &, const InsightsEntry &) = default;
};

struct HeatmapBucket {
    QString dayKey;
    double minutes = 0;
    friend bool operator==(const HeatmapBucket &, const HeatmapBucket &) = default;
};

struct InsightsFigures {
    // Typing speed, in words per minute, that speaking is measured against.
    static constexpr double baselineWPM = 40;
    static constexpr int topCount = 5;

    // How strongly a heatmap cell is lit; below half of the busiest day it looks like no dictation.
    enum class Heat { none, medium, strong, full };

    qint64 totalWords = 0;
    double minutesSaved = 0;
    QList<InsightsEntry> topApps;
    QList<InsightsEntry> topTones;

    friend bool operator==(const InsightsFigures &, const InsightsFigures &) = default;

    // Usage rows of one day merge by the larger of each figure (never summed); words and speaking
    // time each take the larger of the usage rows' and the dictations' sums.
    [[nodiscard]] static InsightsFigures compute(const QList<InsightsDictation> &dictations,
                                                 const QList<InsightsUsageDay> &usageDays);
    // Day key to (words, minutes), the larger of each per day; rows without a key are skipped.
    [[nodiscard]] static QHash<QString, std::pair<qint64, double>> mergedUsageByKey(const QList<InsightsUsageDay> &days);

    // "Command", "Unknown", a known application's name, else the id's last dot-separated piece.
    [[nodiscard]] static QString prettyAppName(const QString &key);
    // The five shipped tones by name, any other key with each word capitalised as the system's
    // locale does it.
    [[nodiscard]] static QString prettyTone(const QString &key);
    // "6m" below an hour, "1.5h" from an hour on; numbers as the system's locale writes them, whatever
    // the interface language.
    [[nodiscard]] static QString prettyMinutes(double minutes);
    // The integer with the system locale's grouping ("2,000").
    [[nodiscard]] static QString formatCount(qint64 value);
    // Each entry's share of the largest one (which fills its bar).
    [[nodiscard]] static QList<double> barFractions(const QList<InsightsEntry> &entries);

    // Thirty days ending today, oldest first, each with its minutes (0 for a day without a row).
    [[nodiscard]] static QList<HeatmapBucket> buckets(const QList<InsightsUsageDay> &days, const QDateTime &now,
                                                      const UserCalendar &calendar);
    [[nodiscard]] static Heat heat(double minutes, double peakMinutes);
    // The busiest bucket's minutes, never below a thousandth.
    [[nodiscard]] static double peak(const QList<HeatmapBucket> &buckets);
};
