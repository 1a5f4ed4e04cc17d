// The voiced and silent state machine of the speech gate with the tuning it judges by, and the
// Silero fusion that closes a voiced run on the detector's speech end.
#pragma once

#include "Core/Clock.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Listening/Ambient/SpeechGateSource.h"

#include <QDateTime>
#include <QVariantMap>

#include <functional>
#include <optional>

class ClassifierSilencePath;
class EventLog;
class SettingsStore;
class SileroVADService;
struct VoiceActivityEvent;

class SpeechGateStateMachine final
{
public:
    using Activity = AmbientListenerService::Activity;
    // Publishes the gate's activity at `at`.
    using Publish = std::function<void(Activity activity, const QDateTime &at)>;

    static constexpr double onsetSeconds = 0.15;
    static constexpr double bluetoothOnsetSeconds = 0.3;
    static constexpr double maxVoicedSegmentSeconds = 600;
    static constexpr double sileroHoldProbability = 0.3;
    static constexpr qint64 sileroDeferralPollMs = 200;
    static constexpr int sileroDeferralMaxPolls = 15;
    static constexpr double sileroRepeatGuardSeconds = 2.0;

    // `timerContext` ends the Silero deferral's timers when it goes.
    SpeechGateStateMachine(ClassifierSilencePath &classifierSilence, SettingsStore &settings, Clock &clock,
                           EventLog &log, QObject *timerContext, Publish publish);

    // The classifier's speech threshold and the silence hysteresis as last read from the settings.
    [[nodiscard]] float speechThreshold() const { return m_speechThreshold; }
    void setSpeechThreshold(float threshold) { m_speechThreshold = threshold; }
    [[nodiscard]] double silenceHysteresisSettingSeconds() const { return m_silenceHysteresisSettingSeconds; }
    void setSilenceHysteresisSettingSeconds(double seconds) { m_silenceHysteresisSettingSeconds = seconds; }
    // A recorder's own hysteresis; 0 leaves the setting in force.
    [[nodiscard]] int silenceHysteresisOverrideMs() const { return m_silenceHysteresisOverrideMs; }
    void setSilenceHysteresisOverrideMs(int ms) { m_silenceHysteresisOverrideMs = ms; }
    // The silence hysteresis in force, in seconds: the recorder's override, else the setting.
    [[nodiscard]] double silenceHysteresisSeconds() const;
    // Arms the off-main silence path with the hysteresis in force and the speech threshold.
    void armClassifierSilence();

    // The activity the gate last stood at, and the tail mode after a silence fired by another path
    // while the classifier may still report speech.
    [[nodiscard]] Activity lastEvent() const { return m_lastEvent; }
    [[nodiscard]] bool inTailMode() const { return m_inTailMode; }
    // A fresh classifier's speech verdict at `confidence`: in the tail, the lingering confidence
    // counts only when Silero hears speech too; a confidence below the threshold ends the tail.
    bool confirmClassifierSpeech(bool speech, float confidence);
    // The gate stands at voiced, or its last voiced event is within the hysteresis and half a second.
    [[nodiscard]] bool recentlyVoiced(const QDateTime &now) const;

    // Ends a voiced segment that has lasted 600 s; whether it did.
    bool enforceVoicedSegmentCap(const QDateTime &now);
    // One buffer judged `speech` by `source`; the local Bluetooth gate's onset is longer.
    void run(bool speech, bool localBluetooth, SpeechGateSource source, float classifierConfidence,
             const QDateTime &now);
    // The start of the current voiced or silent run is forgotten.
    void forgetRunStarts();
    // That, and the last voiced event; the activity stays.
    void forgetRuns();
    // The gate forgets its current run and stands at silent.
    void resetRuns();

    // The neural detector the fusion and the tail consult; none until it is enabled.
    void setSilero(SileroVADService *silero) { m_silero = silero; }
    // A speech end of the detector closes a voiced run at once when the classifier agrees, after a
    // bounded veto when it does not, and not at all when the detector itself still reads voiced.
    void handleSileroActivity(const VoiceActivityEvent &event);
    [[nodiscard]] bool hasPendingSileroDeferredClose() const { return m_sileroDeferral.has_value(); }
    void cancelSileroEndDeferredClose();

private:
    struct SileroEndValues {
        float sileroProbability = 0;
        float classifierConfidence = 0;
        float classifierThreshold = 0;
        int hysteresisMs = 0;
    };
    struct SileroDeferral {
        Clock::TimerId timer = 0;
        int polls = 0;
        float revoiceThreshold = 0.5f;
        SileroEndValues values;
    };

    void onSpeechBuffer(bool localBluetooth, const QDateTime &now);
    void onNonSpeechBuffer(SpeechGateSource source, float classifierConfidence, const QDateTime &now);
    void armSileroEndDeferredClose(const SileroEndValues &values);
    void pollSileroEndDeferredClose();
    void fireDeferredSileroSilent(const SileroEndValues &values);
    void fireSileroSilent(const QString &step, const QString &message, const QVariantMap &payload);
    [[nodiscard]] bool sileroHearsSpeechAgain(float revoiceThreshold) const;
    [[nodiscard]] int silenceHysteresisReportMs() const;

    ClassifierSilencePath &m_classifierSilence;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    QObject *m_timerContext;
    Publish m_publish;

    float m_speechThreshold = 0.30f;
    double m_silenceHysteresisSettingSeconds = 2.0;
    int m_silenceHysteresisOverrideMs = 0;

    std::optional<QDateTime> m_voicedRunStart;
    std::optional<QDateTime> m_silentRunStart;
    std::optional<QDateTime> m_lastVoicedEventAt;
    Activity m_lastEvent = Activity::silent;
    bool m_inTailMode = false;

    SileroVADService *m_silero = nullptr;
    std::optional<SileroDeferral> m_sileroDeferral;
};
