/*
 * Reduces dictation records and daily usage entries to totals, rankings, bar lengths and heat
 * levels, and words them for display. The two sources are treated as two measures of the same
 * activity, so totals take the larger one and never add them. compute() ranks by raw keys and
 * turns them into readable names last. For the heat map, buckets() supplies the days, peak() the
 * scale and heat() the level of one day against that scale.
 */
#include "Companion/Insights/InsightsFigures.h"

#include "Companion/Home/DictationSource.h"
#include "Models/KeyboardUsageDay.h"
#include "Platform/Workspace/ApplicationEquivalents.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Looks the text up in a fixed context, which must match the one in the QT_TRANSLATE_NOOP marks at
// the call sites. Those marks are what lets the translation tools find the strings.
QString translated(const char *text)
{
    return QCoreApplication::translate("InsightsFigures", text);
}

// These are keys for counting, not texts for display: they stay untranslated, and prettyAppName()
// and prettyTone() word them later.
const QString unknownApp = u"Unknown"_s;
const QString defaultTone = u"casual"_s;

// The insights page's own table, separate from the short names of the home page's rows.
const QHash<QString, QString> &knownApps()
{
    static const QHash<QString, QString> table{
        {u"com.apple.Safari"_s, u"Safari"_s},
        {u"com.apple.MobileSMS"_s, u"Messages"_s},
        {u"com.apple.mail"_s, u"Mail"_s},
        {u"com.apple.Notes"_s, u"Notes"_s},
        {u"com.tinyspeck.slackmacgap"_s, u"Slack"_s},
        {u"ru.keepcoder.Telegram"_s, u"Telegram"_s},
        {u"com.tdesktop.Telegram"_s, u"Telegram"_s},
        {u"ai.perplexity.mac"_s, u"Perplexity"_s},
        {u"com.openai.chat"_s, u"ChatGPT"_s},
        {u"com.google.Chrome"_s, u"Chrome"_s},
        {u"com.anthropic.claudefordesktop"_s, u"Claude"_s},
    };
    return table;
}

QList<InsightsEntry> topEntries(const QHash<QString, qint64> &counts, QString (*pretty)(const QString &))
{
    QList<std::pair<QString, qint64>> sorted(counts.keyValueBegin(), counts.keyValueEnd());
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QList<InsightsEntry> top;
    // Names are made only for the entries that survive the cut; a shorter list simply gives fewer.
    for (qsizetype i = 0; i < std::min<qsizetype>(InsightsFigures::topCount, sorted.size()); ++i)
        top.append({pretty(sorted.at(i).first), sorted.at(i).second});
    return top;
}
}

QHash<QString, std::pair<qint64, double>> InsightsFigures::mergedUsageByKey(const QList<InsightsUsageDay> &days)
{
    QHash<QString, std::pair<qint64, double>> merged;
    for (const InsightsUsageDay &day : days) {
        if (day.dayKey.isEmpty())
            continue;
        // A new key starts at zero for both figures. Entries sharing a day are not added up: each
        // figure keeps its own maximum, so 100 words in 2 minutes and 80 words in 3 minutes merge
        // to 100 words and 3 minutes.
        auto &[words, minutes] = merged[day.dayKey];
        words = std::max(words, day.wordCount);
        minutes = std::max(minutes, day.minutesUsed);
    }
    return merged;
}

InsightsFigures InsightsFigures::compute(const QList<InsightsDictation> &dictations,
                                         const QList<InsightsUsageDay> &usageDays)
{
    qint64 usageWords = 0;
    double usageSeconds = 0;
    // Iterating a QHash yields its values, so the pair unpacked here is words and minutes, not key
    // and value.
    for (const auto &[words, minutes] : mergedUsageByKey(usageDays)) {
        usageWords += words;
        usageSeconds += minutes * 60;
    }

    // Both rankings weigh by words, so one long dictation can outrank several short ones.
    QHash<QString, qint64> apps;
    QHash<QString, qint64> tones;
    qint64 dictationWords = 0;
    double dictationSeconds = 0;
    for (const InsightsDictation &dictation : dictations) {
        const qint64 words = dictation.wordCount;
        dictationWords += words;
        dictationSeconds += dictation.audioDurationSeconds;
        // A spoken command counts for its tone and the totals, never as an application.
        if (!DictationSource::isCommandHost(dictation.hostApplicationID))
            apps[dictation.hostApplicationID.isEmpty() ? unknownApp : dictation.hostApplicationID] += words;
        tones[dictation.tone.isEmpty() ? defaultTone : dictation.tone] += words;
    }

    InsightsFigures figures;
    // Words and time are compared separately and may come from different sources. With 500 words
    // from usage and 450 from dictations, the total is 500.
    figures.totalWords = std::max(usageWords, dictationWords);
    const double speakingSeconds = std::max(usageSeconds, dictationSeconds);
    // The time the words would take at `baselineWPM`, less the time spent speaking. Speech slower
    // than the baseline gives 0, not a negative saving.
    figures.minutesSaved = std::max(0.0, double(figures.totalWords) / baselineWPM - speakingSeconds / 60);
    figures.topApps = topEntries(apps, &InsightsFigures::prettyAppName);
    figures.topTones = topEntries(tones, &InsightsFigures::prettyTone);
    return figures;
}

// Tries the special keys first, then the table with the key as given, then the table with its
// equivalent id, and last falls back on the id itself.
QString InsightsFigures::prettyAppName(const QString &key)
{
    if (DictationSource::isCommandHost(key))
        return translated(QT_TRANSLATE_NOOP("InsightsFigures", "Command"));
    if (key == unknownApp)
        return translated(QT_TRANSLATE_NOOP("InsightsFigures", "Unknown"));
    if (const auto found = knownApps().constFind(key); found != knownApps().constEnd())
        return *found;
    // A Linux desktop id finds its name through the application it stands for.
    if (const auto found = knownApps().constFind(ApplicationEquivalents::designID(key)); found != knownApps().constEnd())
        return *found;
    // "org.example.Editor" reads "Editor". A key with nothing between its dots has no pieces and
    // is returned whole.
    const QStringList pieces = key.split(u'.', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? key : pieces.constLast();
}

QString InsightsFigures::prettyTone(const QString &key)
{
    // The static table holds source texts and translates on lookup, so it does not freeze the
    // language in force when it was first built.
    static const QHash<QString, const char *> shipped{
        {u"casual"_s, QT_TRANSLATE_NOOP("InsightsFigures", "Casual")},
        {u"work_casual"_s, QT_TRANSLATE_NOOP("InsightsFigures", "Work casual")},
        {u"formal"_s, QT_TRANSLATE_NOOP("InsightsFigures", "Formal")},
        {u"professional"_s, QT_TRANSLATE_NOOP("InsightsFigures", "Professional")},
        {u"punchy"_s, QT_TRANSLATE_NOOP("InsightsFigures", "Punchy")},
    };
    if (const auto found = shipped.constFind(key); found != shipped.constEnd())
        return translated(*found);
    // Words are separated by white space only: "my_tone" reads "My_tone".
    const QLocale locale = QLocale::system();
    // Upper-cases the first character of each word and lower-cases the rest, keeping white space
    // as it is: "my OWN tone" becomes "My Own Tone".
    QString result;
    bool wordStart = true;
    for (const QChar c : key) {
        if (c.isSpace()) {
            result += c;
            wordStart = true;
            continue;
        }
        result += wordStart ? locale.toUpper(QString(c)) : locale.toLower(QString(c));
        wordStart = false;
    }
    return result;
}

QString InsightsFigures::prettyMinutes(double minutes)
{
    const QLocale locale = QLocale::system();
    // From an hour up the figure is in hours with one decimal, so 90 minutes reads "1.5h" in an
    // English locale; 42.5 minutes reads "43m".
    if (minutes >= 60)
        return translated(QT_TRANSLATE_NOOP("InsightsFigures", "%1h")).arg(locale.toString(minutes / 60, 'f', 1));
    // std::round takes halves away from zero.
    return translated(QT_TRANSLATE_NOOP("InsightsFigures", "%1m")).arg(locale.toString(qint64(std::round(minutes))));
}

QString InsightsFigures::formatCount(qint64 value)
{
    return QLocale::system().toString(value);
}

QList<double> InsightsFigures::barFractions(const QList<InsightsEntry> &entries)
{
    qint64 largest = 0;
    for (const InsightsEntry &entry : entries)
        largest = std::max(largest, entry.value);
    // A divisor of at least 1 avoids dividing by zero when there are no positive values. Values
    // 40, 20 and 10 give 1, 0.5 and 0.25.
    const double divisor = largest < 1 ? 1.0 : double(largest);
    QList<double> fractions;
    for (const InsightsEntry &entry : entries)
        fractions.append(double(entry.value) / divisor);
    return fractions;
}

QList<HeatmapBucket> InsightsFigures::buckets(const QList<InsightsUsageDay> &days, const QDateTime &now,
                                              const UserCalendar &calendar)
{
    QHash<QString, double> minutesByKey;
    for (const InsightsUsageDay &day : days) {
        if (day.dayKey.isEmpty())
            continue;
        // Follows the rule of mergedUsageByKey(): entries for the same day keep the largest
        // minutes, not the sum.
        double &minutes = minutesByKey[day.dayKey];
        minutes = std::max(minutes, day.minutesUsed);
    }
    const QStringList keys = KeyboardUsageDay::rollingMonthKeys(now, calendar);
    QList<HeatmapBucket> result;
    // Walks the keys backwards, so the buckets come in the reverse of the order rollingMonthKeys()
    // gives. Days without usage get 0, and usage outside those keys is left out.
    for (auto key = keys.crbegin(); key != keys.crend(); ++key)
        result.append({*key, minutesByKey.value(*key, 0.0)});
    return result;
}

double InsightsFigures::peak(const QList<HeatmapBucket> &buckets)
{
    double largest = 0;
    for (const HeatmapBucket &bucket : buckets)
        largest = std::max(largest, bucket.minutes);
    // The small floor keeps the result above zero even for an empty list, because heat() divides
    // by it.
    return std::max(largest, 0.001);
}

InsightsFigures::Heat InsightsFigures::heat(double minutes, double peakMinutes)
{
    if (minutes <= 0)
        return Heat::none;
    // Levels are tested from the highest down. Against a peak of 40 minutes, 34 is 0.85 and full,
    // 28 is 0.7 and strong, 20 is 0.5 and medium, while 19 falls below half and shares `none` with
    // an unused day.
    const double intensity = minutes / peakMinutes;
    if (intensity >= 0.85)
        return Heat::full;
    if (intensity >= 0.7)
        return Heat::strong;
    if (intensity >= 0.5)
        return Heat::medium;
    return Heat::none;
}
