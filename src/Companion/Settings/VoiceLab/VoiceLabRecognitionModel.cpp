/*
 * Presents the wake-word detector's state as text, colour names and maps for QML, reading the
 * detector anew at each call. Its signals are forwarded to changed, which makes the properties
 * read again. For the engine lines, engineLines() collects the counters into a Fires, lines()
 * words them against the clock's current time, and the result is packed into maps. Without a
 * usable detector the model reads as off with no fires.
 */
#include "Companion/Settings/VoiceLab/VoiceLabRecognitionModel.h"

#include "Companion/Settings/SettingsServices.h"
#include "Companion/Settings/VoiceLab/VoiceLabStrings.h"
#include "Core/Clock.h"
#include "Voice/Listening/WakeWord/WakeWordDetector.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using LaneState = WakeWordDetector::AcousticLaneState;

namespace
{
// The lane state and the fire counters are read from WakeWordDetector, not from the service type.
// The cast gives null both for a missing detector and for one of another class, so callers need a
// single test for the two cases.
const WakeWordDetector *lanes(WakeWordDetectorService *detector)
{
    return qobject_cast<const WakeWordDetector *>(detector);
}
}

VoiceLabRecognitionModel::VoiceLabRecognitionModel(QObject *parent)
    : VoiceLabRecognitionModel(SettingsServices::wakeWordDetector(), Clock::system(), parent)
{
}

VoiceLabRecognitionModel::VoiceLabRecognitionModel(WakeWordDetectorService *detector, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_detector(detector)
    , m_clock(clock)
{
    // A detector of another class is still stored but connects nothing; lanes() then yields null
    // and the getters return their resting values.
    if (auto *detectorWithLanes = qobject_cast<WakeWordDetector *>(detector)) {
        connect(detectorWithLanes, &WakeWordDetector::acousticLaneStateChanged, this, &VoiceLabRecognitionModel::changed);
        // Every fire adds a recent match.
        connect(detectorWithLanes, &WakeWordDetector::recentMatchesChanged, this, &VoiceLabRecognitionModel::changed);
    }
}

// With 2 acoustic fires, none by phrase and the last one acoustic 42 s ago, this gives "2 fires ·
// 42s ago" marked as most recent, then "0 fires" for the phrase spotter. With only phrase fires
// there is one line.
QList<VoiceLabRecognitionModel::EngineLine> VoiceLabRecognitionModel::lines(const Fires &fires, const QDateTime &now)
{
    QList<EngineLine> result;
    if (fires.acoustic <= 0 && fires.phrase <= 0)
        return result;
    const auto add = [&](const QString &label, int count, const QString &path) {
        // The path given to add() must match the detector's lastFirePath exactly; if it matches
        // neither engine, no line is marked and no age is shown.
        const bool mostRecent = fires.lastFirePath == path;
        QString detail = VoiceLabStrings::fires(count);
        if (mostRecent) {
            // Without a valid time the line stays marked as most recent, just without an age.
            if (const auto age = VoiceLabStrings::ago(fires.lastFireAt, now))
                detail += u" \u00b7 "_s + *age;
        }
        result.append({label, detail, mostRecent});
    };
    if (fires.acoustic > 0)
        add(QCoreApplication::translate("VoiceLabRecognitionModel", "Acoustic spotter"), fires.acoustic, u"acoustic"_s);
    // The phrase spotter is the engine every wake phrase goes through, so its line stands once anything fired.
    add(QCoreApplication::translate("VoiceLabRecognitionModel", "Phrase spotter"), fires.phrase, u"sfspeech"_s);
    return result;
}

QString VoiceLabRecognitionModel::soundModelText() const
{
    const LaneState state = lanes(m_detector) ? lanes(m_detector)->acousticLaneState() : LaneState::idle;
    // QT_TRANSLATE_NOOP only marks the literal for translation and leaves it unchanged; the lookup
    // happens in the return statement. "Off" is the starting value, which the idle state keeps.
    const char *label = QT_TRANSLATE_NOOP("VoiceLabRecognitionModel", "Off");
    switch (state) {
    case LaneState::idle:
        break;
    case LaneState::loading:
        label = QT_TRANSLATE_NOOP("VoiceLabRecognitionModel", "Loading");
        break;
    case LaneState::ready:
        label = QT_TRANSLATE_NOOP("VoiceLabRecognitionModel", "Ready");
        break;
    case LaneState::unavailable:
        label = QT_TRANSLATE_NOOP("VoiceLabRecognitionModel", "Unavailable");
        break;
    }
    return QCoreApplication::translate("VoiceLabRecognitionModel", "Nolvar sound model \u00b7 %1")
        .arg(QCoreApplication::translate("VoiceLabRecognitionModel", label));
}

QString VoiceLabRecognitionModel::soundModelColor() const
{
    // Uses the same idle fallback as soundModelText(), so a missing detector gives "Off" together
    // with "fg3".
    switch (lanes(m_detector) ? lanes(m_detector)->acousticLaneState() : LaneState::idle) {
    case LaneState::idle:
        return u"fg3"_s;
    case LaneState::loading:
        return u"amber"_s;
    case LaneState::ready:
        return u"success"_s;
    case LaneState::unavailable:
        return u"danger"_s;
    }
    return u"fg3"_s;
}

QVariantList VoiceLabRecognitionModel::engineLines() const
{
    Fires fires;
    if (const WakeWordDetector *detector = lanes(m_detector)) {
        // Every fire puts a match at the head of the recent list, stamped when it fired.
        const auto recent = detector->recentMatches();
        // The values fill Fires in the order its fields are declared. Both counts are integers, so
        // swapping them would still compile and credit the fires to the wrong engine. An empty
        // list gives an invalid time, for which no age is written.
        fires = {detector->acousticFireCount(), detector->speechFireCount(), detector->lastFirePath(),
                 recent.isEmpty() ? QDateTime() : recent.first().at};
    }
    QVariantList result;
    for (const EngineLine &line : lines(fires, m_clock.now()))
        result.append(QVariantMap{{u"label"_s, line.label}, {u"detail"_s, line.detail}, {u"mostRecent"_s, line.mostRecent}});
    return result;
}
