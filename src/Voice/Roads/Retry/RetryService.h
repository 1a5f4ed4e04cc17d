// Runs one failed step of a dictation again from its stored event: the transcription of a kept
// recording (then the whole road to the user), the polish and paste of a transcript, the paste of
// a finished text, or an utterance the owner-voice gate dropped. Outcomes go to the event log.
#pragma once

#include "Apps/Services/EffectivePolishSettings.h"
#include "Models/DebugEvent.h"
#include "Models/PostAction.h"
#include "Networking/MessageGenerationSchema.h"
#include "Voice/Roads/Delivery/DictationDelivery.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>

#include <exception>
#include <functional>
#include <optional>

class AIService;
class CachedUtteranceForceSender;
class DictationPhaseOwner;
class DictationTextPreprocessor;
class EventLog;
class FaultReporter;
class TextDeliveryRoad;
class VoiceProfileLoader;

class RetryService final : public QObject
{
    Q_OBJECT

public:
    // The activation source of a dictation delivered by a retry.
    static constexpr char activationSource[] = "retry";

    struct Peers {
        AIService &ai;
        // Into the host: the activation, the paste and the key after it.
        TextDeliveryRoad &road;
        // The road a freshly transcribed text takes to the user, as a dictation's would: the
        // intensity and tone the host's settings ask for, never failing.
        std::function<QCoro::Task<EffectivePolishSettings>(QString host)> resolvePolish;
        DictationTextPreprocessor &preprocessor;
        VoiceProfileLoader &profileLoader;
        DictationDelivery &delivery;
        // The dictation session: whether a dictation holds the screen, and where a retry's result shows.
        DictationPhaseOwner &session;
        // Asked at each use so building this service builds no hands-free road; null while there is none.
        std::function<CachedUtteranceForceSender *()> coordinatorProvider;
    };

    RetryService(Peers peers, EventLog &eventLog, FaultReporter &faultReporter, QObject *parent = nullptr);

    // Whether the row offers a retry this service can run now.
    [[nodiscard]] bool canRetry(const DebugEvent &event) const;
    // Main thread. Returns when the step is done and its events are written (for the owner-voice
    // bypass, once the re-run has started). Throws RetryError; overlapping calls run independently.
    QCoro::Task<> retry(const DebugEvent &event);

private:
    // A polish answer, or what the request failed with; neither for a blank answer.
    struct PolishAttempt {
        std::optional<QString> text;
        std::exception_ptr failure;
    };

    QCoro::Task<PolishAttempt> requestPolish(PolishRequest request);
    QCoro::Task<> retryTranscribe(DebugEvent::TranscribeRetry action, QString host);
    QCoro::Task<> deliverTranscript(QString transcript, std::optional<QString> detectedLanguage, QString host,
                                    qint64 durationMs);
    QCoro::Task<> retryPolish(DebugEvent::PolishRetry action);
    QCoro::Task<> retryPaste(QString text, QString host, PostAction postAction);
    void retryBypassSpeakerGate(const DebugEvent::BypassSpeakerGateRetry &action);

    Peers m_peers;
    EventLog &m_eventLog;
    FaultReporter &m_faultReporter;
};
