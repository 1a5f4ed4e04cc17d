// One setup of the wake-word lanes, run a turn after a start: the route and permission gates, the
// recogniser with the wake phrases' custom language model, the input volume check, then the
// acoustic, second-language and speech-recognition lanes. Owns the recogniser and the acoustic
// keyword lane it makes.
#pragma once

#include "Voice/Listening/WakeWord/AcousticV2WakeService.h"
#include "Voice/Listening/WakeWord/WakeWordAcousticLaneState.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorNeighbours.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Voice/Listening/WakeWord/WakeWordError.h"

#include "Core/EventLog.h"
#include "Platform/Speech/SpeechRecognizerFactory.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class SettingsStore;
class WakeWordSecondLanguageLane;
class WakeWordSpeechLane;

class WakeWordLaneSetup final
{
public:
    using State = WakeWordDetectorService::State;

    struct Peers {
        std::function<void(const State &)> assignState;
        std::function<void(WakeWordAcousticLaneState)> setAcousticLaneState;
        // The acoustic lane's state in the detector's events.
        std::function<QString()> acousticLaneStateLabel;
        // The setup ends without a lane: no setup runs any more.
        std::function<void()> abandon;
        std::function<void(const QString &reason)> markTextLaneFailure;
        std::function<void()> refreshPublishedLaneState;
        std::function<bool()> hasReadyWakeLane;
        std::function<bool()> hasActiveTextRecognizerLane;
        std::function<QString()> pathLabel;
        std::function<QStringList()> defaultWakeWords;
        // The detector publishes the locale the recogniser listens in.
        std::function<void(const QString &)> setLocaleIdentifier;
        // The acoustic keyword lane fired for the setup it was started in.
        std::function<void(float score, const QString &setupID)> acousticMatch;
        // One detector event, with the detector's snapshot.
        std::function<void(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)> log;
    };

    // Each reference outlives the setup.
    WakeWordLaneSetup(Peers peers, const WakeWordDetectorNeighbours &neighbours, SpeechRecognizerFactory &recognizers,
                      WakeWordSpeechLane &speech, WakeWordSecondLanguageLane &secondLanguage, SettingsStore &settings);
    ~WakeWordLaneSetup();

    // Brings the lanes up for `setupID`, the setup the detector runs now.
    void run(const QString &setupID);

    [[nodiscard]] SpeechRecognizer *recognizer() const { return m_recognizer.get(); }
    [[nodiscard]] bool supportsOnDeviceRecognition() const { return m_supportsOnDeviceRecognition; }
    [[nodiscard]] const std::optional<SpeechLanguageModelConfiguration> &languageModel() const
    {
        return m_languageModel;
    }
    // The acoustic keyword lane once a setup has made it; null before.
    [[nodiscard]] AcousticV2WakeService *acousticLane() const { return m_acousticLane.get(); }
    // The next setup makes the recogniser again.
    void releaseRecognizer();

private:
    [[nodiscard]] std::optional<WakeWordError> ensurePermissions();
    [[nodiscard]] SpeechRecognizer *makeRecognizerIfNeeded();
    void startAcousticLaneIfEnabled(const QString &setupID);
    void log(const QString &step, const QString &message, const QVariantMap &extra = {});
    void log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)
    {
        m_peers.log(step, message, kind, extra);
    }

    Peers m_peers;
    const WakeWordDetectorNeighbours &m_neighbours;
    SpeechRecognizerFactory &m_recognizers;
    WakeWordSpeechLane &m_speech;
    WakeWordSecondLanguageLane &m_secondLanguage;
    SettingsStore &m_settings;
    std::unique_ptr<SpeechRecognizer> m_recognizer;
    bool m_supportsOnDeviceRecognition = false;
    std::optional<SpeechLanguageModelConfiguration> m_languageModel;
    std::unique_ptr<AcousticV2WakeService> m_acousticLane;
};
