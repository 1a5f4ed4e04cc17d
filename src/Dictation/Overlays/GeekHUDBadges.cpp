/*
 * Turns voice and audio readings into badge texts and colours, keeping no state and taking the
 * current time as an argument. Scores are written by percent(), and the two speech badges share
 * the thresholds of byConfidence(), differing in the colour for unlikely speech. A missing reading
 * shows as a dash, with the word IDLE for the owner check.
 */
#include "Dictation/Overlays/GeekHUDBadges.h"

#include "DesignSystem/Theme.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace GeekHUDBadges
{
namespace
{
const QColor green(0x6F, 0xCF, 0x97);
const QColor orange(0xF2, 0x99, 0x4A);

// Likely speech is green, doubtful orange, unlikely `below`.
QColor byConfidence(float confidence, const QColor &below)
{
    // Both bounds are inclusive: 0.5 is green, 0.3 orange, 0.29 takes `below`.
    if (confidence >= 0.5f)
        return green;
    return confidence >= 0.3f ? orange : below;
}
}

QString percent(double value)
{
    // Nothing is clamped, so a negative cosine keeps its sign: -0.12 gives "-12%".
    return QString::number(std::lround(value * 100.0)) + u'%';
}

VerifyBadge verify(const std::optional<GeekHUDVoiceReadings::Verify> &result, bool inFlight,
                   const std::optional<QDateTime> &reverifyAt, const QDateTime &now)
{
    VerifyBadge badge;
    if (!result) {
        badge.word = {u"IDLE"_s, Theme::fg3()};
        badge.score = u"—"_s;
    } else {
        // Verdicts and modes are matched as exact text; an unknown verdict reads GREY, an unknown
        // mode KB.
        if (result->verdict == u"confirmedOwner"_s)
            badge.word = {u"OWNER"_s, green};
        else if (result->verdict == u"confirmedImpostor"_s)
            badge.word = {u"IMPOSTOR"_s, Theme::pink()};
        else
            badge.word = {u"GREY"_s, orange};
        badge.score = percent(result->calibratedCosine);
        if (result->effectiveMode == u"always_on"_s)
            badge.modeTag = u"AO"_s;
        else if (result->effectiveMode == u"wake_word"_s)
            badge.modeTag = u"WW"_s;
        else
            badge.modeTag = u"KB"_s;
    }
    // Independent of the result, so a first check shows IDLE beside RUNNING. A running check also
    // hides the countdown.
    if (inFlight) {
        badge.next = {u"RUNNING"_s, green};
    } else if (reverifyAt) {
        // Whole seconds left, an overdue check reading 0.
        const qint64 seconds = std::max<qint64>(0, now.msecsTo(*reverifyAt)) / 1000;
        // The division drops the fraction: 7900 ms left reads "NEXT 7s", and the last second reads
        // 0.
        badge.next = {u"NEXT "_s + QString::number(seconds) + u's', orange};
    }
    return badge;
}

Badge trust(double confidence, bool passed)
{
    // Zero or less counts as no reading, whatever `passed` says.
    if (confidence <= 0)
        return {u"—"_s, Theme::fg3()};
    return {percent(confidence), passed ? green : Theme::pink()};
}

Badge compactSpeech(float confidence)
{
    return {percent(confidence), byConfidence(confidence, Theme::fg3())};
}

Badge speechClassifier(SpeechGateSource source, float confidence)
{
    const QColor color = byConfidence(confidence, Theme::pink());
    switch (source) {
    // Leaves the switch for the OFF badge at the end, which ignores the confidence.
    case SpeechGateSource::off:
        break;
    case SpeechGateSource::soundClassifier:
        return {percent(confidence), color};
    case SpeechGateSource::localBluetoothVoiceActivity:
        return {u"BT "_s + percent(confidence), color};
    case SpeechGateSource::rmsFallback:
        return {u"RMS "_s + percent(confidence), color};
    }
    return {u"OFF"_s, Theme::fg3()};
}

Badge silero(bool ready, bool speaking, float probability)
{
    if (!ready)
        return {u"—"_s, Theme::fg3()};
    // The detector's speaking flag outranks the probability: 0.2 while speaking is green, 0.9
    // without it is orange.
    if (speaking)
        return {percent(probability), green};
    return {percent(probability), probability >= 0.3f ? orange : Theme::pink()};
}

Badge microphone(const QString &label, bool hardwareCapture)
{
    return {label, hardwareCapture ? green : Theme::fg2()};
}

std::optional<Badge> topNonSpeech(const std::optional<QString> &topClass, float confidence, bool pauseLike)
{
    // Speech at 0.5 or above, where byConfidence() turns green, hides this badge, as does a
    // missing or empty class.
    if (!topClass || topClass->isEmpty() || confidence >= 0.5f)
        return std::nullopt;
    return Badge{topClass->toUpper(), pauseLike ? green : Theme::fg3()};
}
}
