/*
 * Maintains, per user, a running mean, squared-deviation sum and count for two voice measures,
 * held in the settings with no copy in memory. update() tests both measures against the stored
 * statistics before add() loads, changes and saves either one. backfillFromJournal() feeds add()
 * from logged events instead, with its own filter around the median. reset() and adopt() work on
 * the raw keys without interpreting them.
 */
#include "Voice/Listening/Speaker/PersonalBaseline.h"

#include "Core/SettingsStore.h"
#include "Voice/Listening/Speaker/RobustAggregate.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{
// The order matters: fieldsOf() picks the fields by position, and has() reads the centroid count
// at index 2.
constexpr std::array allFields{"personalBaseline.centroidMean", "personalBaseline.centroidM2",
                               "personalBaseline.centroidCount", "personalBaseline.iqrMean",
                               "personalBaseline.iqrM2",         "personalBaseline.iqrCount"};

QString key(const QString &user, const char *field)
{
    return QString::fromLatin1(SpeakerVerifierSettings::migrationFlagPrefix) + user + u'.' + QLatin1StringView(field);
}

// Mean, M2 and count of one baseline.
std::array<const char *, 3> fieldsOf(PersonalBaseline::Kind kind)
{
    return kind == PersonalBaseline::Kind::centroid ? std::array{allFields[0], allFields[1], allFields[2]}
                                                    : std::array{allFields[3], allFields[4], allFields[5]};
}

// Until guardCount values are in, everything passes. With a centroid mean of 1000 Hz and a
// deviation of 50, the effective spread is max(50, 180) = 180, so values more than 2.5 * 180 = 450
// Hz from the mean are outliers.
bool isOutlier(const RunningBaseline &baseline, PersonalBaseline::Kind kind, double value)
{
    if (baseline.count < PersonalBaseline::guardCount)
        return false;
    // Keeps the divisor well above zero when the mean is small; for the centroid it takes effect
    // below a mean of about 444 Hz, where 18 % is less than 80.
    const double floor = kind == PersonalBaseline::Kind::centroid ? 80 : 5;
    return std::abs(value - baseline.mean) / std::max(floor, PersonalBaseline::effectiveStd(baseline, kind)) > 2.5;
}

void add(SettingsStore &settings, const QString &user, PersonalBaseline::Kind kind, double value)
{
    RunningBaseline baseline = PersonalBaseline::load(settings, user, kind);
    baseline.updateCapped(value, PersonalBaseline::cap);
    PersonalBaseline::save(settings, user, kind, baseline);
}

std::optional<double> number(const QJsonObject &payload, const QString &name)
{
    const QJsonValue value = payload.value(name);
    return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}
}

// Sample deviation, dividing by count - 1, so fewer than two values give 0 rather than a division
// by zero.
double RunningBaseline::std() const
{
    return count > 1 ? std::sqrt(m2 / double(count - 1)) : 0;
}

void RunningBaseline::update(double x)
{
    const double oldMean = mean;
    ++count;
    mean = oldMean + (x - oldMean) / double(count);
    // Needs the mean from before and after the step. Taking 10 and then 14 moves the mean from 10
    // to 12 and adds (14 - 12) * (14 - 10) = 8, a deviation of about 2.83.
    m2 += (x - mean) * (x - oldMean);
}

void RunningBaseline::updateCapped(double x, int maxCount)
{
    if (count < maxCount) {
        update(x);
        return;
    }
    // The count stays as it is from here on, and each new value weighs 1/n: at a cap of 200, a
    // value 200 above the mean moves it by 1. Shrinking m2 by (n - 1) / n first lets old spread
    // fade instead of piling up.
    const double n = double(maxCount);
    const double oldMean = mean;
    mean = oldMean + (x - oldMean) / n;
    m2 = m2 * (n - 1) / n + (x - oldMean) * (x - mean);
}

RunningBaseline PersonalBaseline::load(const SettingsStore &settings, const QString &user, Kind kind)
{
    const auto fields = fieldsOf(kind);
    const double mean = settings.real(key(user, fields[0]));
    const double m2 = settings.real(key(user, fields[1]));
    // Read as 64 bits so that an oversized count is caught by the range check instead of being cut
    // down by the cast to int.
    const qint64 count = settings.integer(key(user, fields[2]));
    // A damaged or hand-edited file must not hand the owner gate a baseline that no run of
    // updates can make: a negative count divides by zero at the next value, and a mean or spread
    // that is not a number stays so for good. Such a baseline starts again from nothing.
    if (count < 0 || count > std::numeric_limits<int>::max() || !std::isfinite(mean) || !std::isfinite(m2) || m2 < 0)
        return {};
    return {mean, m2, int(count)};
}

void PersonalBaseline::save(SettingsStore &settings, const QString &user, Kind kind, const RunningBaseline &baseline)
{
    const auto fields = fieldsOf(kind);
    settings.setValue(key(user, fields[0]), baseline.mean);
    settings.setValue(key(user, fields[1]), baseline.m2);
    settings.setValue(key(user, fields[2]), baseline.count);
}

double PersonalBaseline::effectiveStd(const RunningBaseline &baseline, Kind kind)
{
    return std::max(baseline.std(), (kind == Kind::centroid ? 0.18 : 0.4) * baseline.mean);
}

int PersonalBaseline::sampleCount(const SettingsStore &settings, const QString &user)
{
    return std::min(load(settings, user, Kind::centroid).count, load(settings, user, Kind::iqr).count);
}

bool PersonalBaseline::update(SettingsStore &settings, const QString &user, double centroidHz, double iqrHz)
{
    // The comparisons are negated so that NaN, which fails every comparison, is refused too.
    // Infinity would pass them and needs isfinite().
    if (!(centroidHz > 100) || !(iqrHz > 0) || !std::isfinite(centroidHz) || !std::isfinite(iqrHz))
        return false;
    // An outlier in either measure updates neither.
    if (isOutlier(load(settings, user, Kind::centroid), Kind::centroid, centroidHz)
        || isOutlier(load(settings, user, Kind::iqr), Kind::iqr, iqrHz))
        return false;
    add(settings, user, Kind::centroid, centroidHz);
    add(settings, user, Kind::iqr, iqrHz);
    return true;
}

void PersonalBaseline::reset(SettingsStore &settings, const QString &user)
{
    for (const char *field : allFields)
        settings.remove(key(user, field));
}

bool PersonalBaseline::has(const SettingsStore &settings, const QString &user)
{
    return settings.integer(key(user, allFields[2])) > 0;
}

// Values the target already has win, field by field, and the source keeps its own.
bool PersonalBaseline::adopt(SettingsStore &settings, const QString &fromUser, const QString &toUser)
{
    if (fromUser == toUser)
        return false;
    bool copied = false;
    for (const char *field : allFields) {
        const QString target = key(toUser, field);
        const QString source = key(fromUser, field);
        if (settings.contains(target) || !settings.contains(source))
            continue;
        settings.setValue(target, settings.value(source));
        copied = true;
    }
    return copied;
}

int PersonalBaseline::backfillFromJournal(SettingsStore &settings, const QString &user, const QByteArray &journal)
{
    // Once five values are in, a further call does nothing, so the same journal lines are not
    // counted again.
    if (load(settings, user, Kind::centroid).count >= guardCount)
        return 0;
    QList<QByteArray> lines = journal.split('\n');
    // Blank lines go first, so that they do not use up places among the last 500.
    lines.removeAll(QByteArray());
    if (lines.size() > backfillLines)
        lines = lines.mid(lines.size() - backfillLines);

    std::vector<std::pair<double, double>> pairs;
    for (const QByteArray &line : std::as_const(lines)) {
        // A line that is not valid JSON becomes an empty object, fails the kind test and is passed
        // over.
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.value(u"kind"_s).toString() != u"voice.match"_s || !event.value(u"payload"_s).isObject())
            continue;
        const QJsonObject payload = event.value(u"payload"_s).toObject();
        const auto mfcc = number(payload, u"mfcc_cosine"_s);
        const auto pitch = number(payload, u"pitch_factor"_s);
        if (!mfcc || !pitch)
            continue;
        // A missing measure becomes 0, which the limits below refuse.
        const double centroid = number(payload, u"spectral_centroid_hz"_s).value_or(0);
        const double iqr = number(payload, u"f0_iqr_hz"_s).value_or(0);
        if (*mfcc >= 0.94 && *pitch >= 0.95 && centroid > 100 && iqr > 0)
            pairs.emplace_back(centroid, iqr);
    }
    if (pairs.empty())
        return 0;

    // Drops the few lines of another voice or room before they shape the baseline.
    std::vector<double> centroids;
    for (const auto &pair : pairs)
        centroids.push_back(pair.first);
    const double middle = RobustAggregate::upperMedian(centroids);
    // The list now holds distances from the median; the original centroids remain in pairs for the
    // loop below.
    for (double &c : centroids)
        c = std::abs(c - middle);
    const double deviation = RobustAggregate::upperMedian(centroids);
    // With a median of 1200 Hz and a median deviation of 60, the limit is max(80, 180, 300) = 300,
    // which keeps 900 to 1500 Hz.
    const double limit = std::max(80.0, std::max(3 * deviation, 0.25 * middle));
    int taken = 0;
    for (const auto &[centroid, iqr] : pairs) {
        if (std::abs(centroid - middle) > limit)
            continue;
        // Calls add() directly, without isOutlier(). Only the centroid was filtered, and the pitch
        // spread of a kept utterance goes in with it, so both counts rise together.
        add(settings, user, Kind::centroid, centroid);
        add(settings, user, Kind::iqr, iqr);
        ++taken;
    }
    return taken;
}
