// The remote part of one dictation, stage by stage as the session calls and awaits it: the values
// settled once, the transcription, the clean-up, the voice-command routing, the polish plan and the
// polish. Each stage answers with an outcome and logs its own steps; what shows on screen, the
// watchdogs and the delivery stay with the session.
#pragma once

#include "Voice/Roads/Pipeline/AudioGainNormalizing.h"
#include "Voice/Roads/Pipeline/MicConflictSnapshot.h"
#include "Voice/Roads/Pipeline/VoiceCommandRouter.h"

#include "Core/EventKind.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>

#include <exception>
#include <memory>
#include <optional>

class AIService;
class AppContextService;
class CapabilityAvailability;
class Clock;
class DebugAudioRetentionService;
class DictationDelivery;
class DictationLanguageHints;
class DictationTextPreprocessor;
class EndWordWatcherService;
class EventLog;
class FaultReporter;
class FocusedAppService;
class PerAppSettingsService;
class PolishResolution;
class SettingsStore;
class SnippetMatcher;
class SpokenLanguagesService;
class VoiceProfileLoader;
class WakeWordDetectorService;
class Workspace;
struct RemoteFlow;
struct RemoteFlowWork;

class DictationRemoteFlow final : public QObject
{
    Q_OBJECT

public:
    // The services the flow talks to; each outlives it.
    struct Peers {
        AIService &aiService;
        FocusedAppService &focused;
        Workspace &workspace;
        PerAppSettingsService &perAppSettings;
        EndWordWatcherService &endWordWatcher;
        CapabilityAvailability &capabilities;
        // Keeps a recording the event log may offer to transcribe again.
        DebugAudioRetentionService &retention;
        // Where the snippets a polish expanded are counted.
        DictationDelivery &delivery;
        VoiceProfileLoader &profileLoader;
        PolishResolution &polishResolver;
        AppContextService &appContexts;
        SnippetMatcher &snippets;
        DictationTextPreprocessor &preprocessor;
        DictationLanguageHints &languageHints;
        SpokenLanguagesService &spokenLanguages;
        VoiceCommandRouter &commandRouter;
        WakeWordDetectorService &wakeWords;
        // This application's own id: never a microphone grabber.
        QString ourApplicationID;
    };

    // The request's own answer; `gone` when the flow went away meanwhile.
    struct Transcription {
        bool gone = false;
        std::exception_ptr error;
    };
    // What the session shows for a failed transcription.
    struct TranscribeFailure {
        QString description;
        // The client skipped the request: the session goes back to rest without an error.
        bool quietMic = false;
    };
    struct CleanUp {
        enum class Ending {
            // The text goes on to the command router.
            carryOn,
            // The transcript was made up by the model: the user is told no speech was heard.
            noSpeech,
            // Nothing to dictate (a wake phrase alone, an acoustic fire without it).
            dropped,
        };
        Ending ending = Ending::carryOn;
        // noSpeech: who held the microphone.
        MicConflictSnapshot conflict;
        // carryOn: the hint heard after the wake phrase joined with the clean transcript.
        QString dispatchText;
    };
    struct CommandRouting {
        // Skipped for a long utterance the server named no command for.
        bool skipped = false;
        bool gone = false;
        VoiceCommandRouter::RouteResult result;
        std::optional<QString> failure;
    };
    struct Plan {
        enum class Next {
            // Nothing left after the end words: the session is over.
            empty,
            polish,
            // The plan needs no backend: `text` goes out as it is.
            deliverUnpolished,
        };
        Next next = Next::polish;
        QString text;
    };
    struct Polished {
        QString text;
        bool polishEnabled = false;
    };

    DictationRemoteFlow(Peers peers, SettingsStore &settings, Clock &clock, EventLog &eventLog,
                        FaultReporter &faultReporter, QObject *parent = nullptr);
    ~DictationRemoteFlow() override;

    // Transcription and settling (DictationRemoteFlow.cpp).
    // The polish choices, the language hints and the road (one combined request or two).
    QCoro::Task<> settle(RemoteFlow &flow);
    // A long recording was gained on disk during the checks.
    void logAudioGain(const RemoteFlow &flow, const NormalizedAudio &normalized) const;
    // How long the transcription may take, by its road and the recording's length.
    [[nodiscard]] static qint64 transcriptionBudgetMs(const RemoteFlow &flow);
    // Fills the transcript and the detected language; the samples held in memory go first.
    QCoro::Task<Transcription> transcribe(RemoteFlow &flow, std::optional<NormalizedAudio> inMemory,
                                          QString postTriggerHint);
    // After a transcription the session still wants: its time, and a fallback of the combined request.
    void noteTranscribed(const RemoteFlow &flow);

    // Failures (DictationRemoteFlowFailures.cpp).
    // Logs and reports the failure, keeping the recording for a retry.
    TranscribeFailure reportTranscribeFailure(const RemoteFlow &flow, const std::exception_ptr &error);
    // A transcription cut short still had its recording: it is kept for a retry.
    void keepCancelledTranscription(const RemoteFlow &flow);
    // A dictation the quit could not wait for keeps its recording for a retry the same way.
    void keepUndeliveredAtQuit(const RemoteFlow &flow);

    // Clean-up, routing and the polish plan (DictationRemoteFlowCleanup.cpp).
    CleanUp cleanUp(RemoteFlow &flow, const QString &postTriggerHint, const std::optional<QString> &matchedEndWord);
    QCoro::Task<CommandRouting> routeVoiceCommand(RemoteFlow &flow, QString dispatchText);
    Plan plan(RemoteFlow &flow, const std::optional<QString> &matchedEndWord);

    // The polish ladder (DictationRemoteFlowPolish.cpp). None when the work was cancelled or the
    // flow went away.
    QCoro::Task<std::optional<Polished>> polish(RemoteFlow &flow, std::shared_ptr<RemoteFlowWork> work);

private:
    void log(EventKind kind, const QString &message, const QString &host, const QVariantMap &payload) const;
    // The copy of the recording the event log's retry reads, and the event that offers it.
    void keepRecordingForRetry(const RemoteFlow &flow, const QString &message, const QString &description);
    // The retry's event for a copy that was made.
    void logKeptForRetry(const RemoteFlow &flow, const QString &message, const QString &description,
                         const std::optional<QString> &kept);

    Peers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
    FaultReporter &m_faultReporter;
};
