// One dictation pipeline over its real neighbours where they run here (permission watcher with a
// scripted probe, focused-app tracker over a scripted workspace, per-app settings, AI service at
// the loopback backend, the text services over a temporary store) and doubles of the rest, all on
// the backend harness's manual clock. The backend answers each schema from the fixture's script.
#pragma once

#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/AppIdentity.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Models/AppContextService.h"
#include "Apps/Services/VoiceProfileLoader.h"
#include "Voice/Roads/Context/DictationLanguageHints.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"
#include "Voice/Roads/Text/DictionaryPolishBuilder.h"
#include "Voice/Roads/Text/RegexReplacementApplier.h"
#include "Voice/Roads/Text/SnippetMatcher.h"
#include "Voice/Listening/WakeWord/WakeWordPhraseLists.h"
#include "TextDelivery/FocusedAppService.h"
#include "support/ScriptedAmbientListener.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Roads/Pipeline/DictationRemoteFlow.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"
#include "support/AIServiceHarness.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingDictationDelivery.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedEndWordWatcher.h"
#include "support/ScriptedGainNormalizer.h"
#include "support/ScriptedHotkeyCapture.h"
#include "support/ScriptedCommandRouter.h"
#include "support/ScriptedPermissionProbe.h"
#include "support/ScriptedPipelinePeers.h"
#include "support/ScriptedPolishResolution.h"
#include "support/ScriptedWorkspace.h"
#include "support/PrivateRuntimeFolder.h"
#include "support/TemporaryStore.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A test constructs the fixture, checks that start() returned true, adjusts the scripts and then
// drives sessions through recordAndRelease() or startSession(). The neighbours hold references to
// one another, so the order of the members below matters: they are built from top to bottom and
// destroyed from bottom to top.
struct PipelineFixture {
    static constexpr char kHost[] = "org.gnome.TextEditor";

    // `settings`, `recorder` and `retention` are built from `dir` and `ai.clock`, which works only
    // because those two are declared above them.
    PipelineFixture()
        : settings(dir.filePath(QStringLiteral("nolvar.conf")))
        , recorder(ai.clock, dir.path())
        , retention(settings, ai.clock)
    {
    }
    // A recorder start a test left held would wait forever; it fails while the pipeline is still
    // here to see it.
    ~PipelineFixture()
    {
        recorder.failHeldStart(CaptureFailure(QStringLiteral("CaptureError.cancelled"), QStringLiteral("Test ended.")));
        // Runs what the failure queued while everything it may touch still exists: no member is
        // destroyed before this body ends.
        QCoreApplication::processEvents();
    }

    using Reply = LoopbackBackend::Reply;

    // `normalizerOverride` replaces the scripted normaliser (benchmarks measure the real one);
    // `deliveryOverride` the recording delivery (a test of real pastes brings its own).
    [[nodiscard]] bool start(AudioGainNormalizing *normalizerOverride = nullptr,
                             DictationDelivery *deliveryOverride = nullptr)
    {
        // On this early return `pipeline` and the other pointers stay null, so a test must stop
        // here: the session helpers use `pipeline` unchecked.
        if (!dir.isValid() || !store.isOpen() || !ai.startService())
            return false;
        ai.tokens.seed(QStringLiteral("access-1"), 3600, QStringLiteral("refresh-1"));
        // A handler comes before the backend's own queued and standing replies, so enqueue() or
        // setReply() on these two paths has no effect; script answers through `scripted`,
        // `standing` and `streamReplies` instead. It captures `this`, which ties it to the
        // fixture's address.
        ai.backend.setHandler("POST", QStringLiteral("/v2/ai"), [this](const LoopbackBackend::Request &request) {
            return answer(request.json().value(QStringLiteral("schemaId")).toString(),
                          request.json().value(QStringLiteral("input")).toObject());
        });
        ai.backend.setHandler("POST", QStringLiteral("/v2/ai/stream"), [this](const LoopbackBackend::Request &request) {
            // Queued stream replies are used up first. After them, each request gets a single
            // "done" event without deltas: the input "hi" comes back as "Streamed: hi". Stream
            // requests are not noted in `requestedSchemas` or `requestInputs`.
            if (!streamReplies.isEmpty())
                return streamReplies.takeFirst();
            const QString input = request.json().value(QStringLiteral("input")).toObject().value(QStringLiteral("inputText")).toString();
            return streamOf({doneEvent(polishedPrefix + input)});
        });
        settings.set(PipelineSettings::onboardingCompleted, true);
        permissions = std::make_unique<PermissionWatcherService>(probe, settings, ai.clock, coordinator, analytics, events);
        permissions->start();
        // The tracker is built before the applications appear, and the editor is brought to the
        // front last, so sessions start with kHost as the frontmost application.
        focused = std::make_unique<FocusedAppService>(workspace, QString::fromLatin1(AppIdentity::bundleIdentifier), events,
                                                      faults);
        workspace.addApplication({QString::fromLatin1(kHost), QStringLiteral("Text Editor"), 100, 1});
        workspace.addApplication({QStringLiteral("google-chrome"), QStringLiteral("Google Chrome"), 101, 2});
        workspace.bringToFront(QString::fromLatin1(kHost));
        perApp = std::make_unique<PerAppSettingsService>(settings, events);
        ModelContainer &container = store.container();
        // From here on each object is built before the ones that take it by reference; the
        // preprocessor dereferences the three pointers above it.
        snippets = std::make_unique<SnippetMatcher>(container, SnippetVariableSources{}, ai.clock);
        dictionary = std::make_unique<DictionaryPolishBuilder>(container);
        regex = std::make_unique<RegexReplacementApplier>(container, ai.clock);
        preprocessor = std::make_unique<DictationTextPreprocessor>(*snippets, *dictionary, *regex, events);
        profile = std::make_unique<VoiceProfileLoader>(container, settings, ai.clock);
        appContexts = std::make_unique<AppContextService>(container, ai.clock);
        spoken = std::make_unique<SpokenLanguagesService>(settings, [] { return QStringList(); });
        // The remote flow and the pipeline must deliver to the same object. With an override,
        // neither is given `delivery`, so waitForDeliveries(), which counts there, does not see
        // their deliveries.
        DictationDelivery &deliveringWith = deliveryOverride ? *deliveryOverride : delivery;
        remoteFlow = std::make_unique<DictationRemoteFlow>(
            DictationRemoteFlow::Peers{*ai.service, *focused,     workspace,     *perApp, endWords, peers,  retention,
                                       deliveringWith, *profile,  polish,        *appContexts, *snippets, *preprocessor,
                                       hints,       *spoken,      router,        wake,
                                       QString::fromLatin1(AppIdentity::bundleIdentifier)},
            settings, ai.clock, events, faults);
        // The peers are given by position, and the one `peers` double fills four of the places.
        // `bluetooth` is read through the lambda at each call, so a test can change it after
        // start().
        pipeline = std::make_unique<VoicePipeline>(
            VoicePipeline::Peers{appState,     recorder,       *ai.service,   *focused,     workspace,  *permissions,
                                 *perApp,      endWords,       ambient,       peers,        peers,      peers,
                                 peers,        normalizerOverride ? *normalizerOverride : normalizer,
                                 retention,    deliveringWith, *remoteFlow,
                                 [this] { return bluetooth; }, QString::fromLatin1(AppIdentity::bundleIdentifier)},
            settings, ai.clock, events, faults);
        return true;
    }

    // Every transcription answers `text`; the combined request polishes it to itself.
    void answerTranscripts(const QString &text) { transcript = text; }
    // Both transcription requests answer `reply` until told otherwise.
    void answerTranscriptionsWith(const Reply &reply)
    {
        // These standing answers win over `transcript`: a later answerTranscripts() shows no
        // effect on either schema until its entry is removed from `standing`. Replies queued in
        // `scripted` still go first.
        standing.insert(QStringLiteral("voice_transcribe"), reply);
        standing.insert(QStringLiteral("voice_dictation"), reply);
    }

    // The backend's answer to one request of `schema`: the next scripted one, else the standing one.
    [[nodiscard]] Reply answer(const QString &schema, const QJsonObject &input)
    {
        // Noted before an answer is chosen, so a schema without a script is on record too. Both
        // lists grow together: the same index in each is the same request.
        requestedSchemas.append(schema);
        requestInputs.append(input);
        // Each scripted reply serves one request; with two queued, the third request falls through
        // to the standing or built-in answer.
        if (!scripted[schema].isEmpty())
            return scripted[schema].takeFirst();
        if (standing.contains(schema))
            return standing.value(schema);
        if (schema == QLatin1String("voice_transcribe"))
            return result(QJsonObject{{QStringLiteral("text"), transcript}});
        if (schema == QLatin1String("voice_dictation"))
            return result(dictationAnswer(transcript, transcript));
        // The prefix differs from the streamed one, so the delivered text tells which road
        // polished it: "hi" becomes "Batch: hi" here.
        if (schema == QLatin1String("message_generation"))
            return result(QJsonObject{{QStringLiteral("polishedText"), batchPrefix + input.value(QStringLiteral("inputText")).toString()}});
        // The schema serves as the error message, so that a failure names the request nobody
        // scripted.
        return Reply::error(404, QStringLiteral("not_found"), schema);
    }

    // A "voice_dictation" answer; no polish when `polished` is absent.
    [[nodiscard]] static QJsonObject dictationAnswer(const QString &text, const std::optional<QString> &polished,
                                                     const QJsonObject &extra = {})
    {
        QJsonObject object{{QStringLiteral("transcription"), QJsonObject{{QStringLiteral("text"), text}}},
                           {QStringLiteral("messageText"), text}};
        // An absent value leaves the "polish" key out altogether, while an empty string still
        // sends a polish with empty text.
        if (polished)
            object.insert(QStringLiteral("polish"), QJsonObject{{QStringLiteral("polishedText"), *polished}});
        // Merged last, so `extra` can replace the fields above. Only top-level keys are merged: an
        // `extra` with its own "transcription" replaces that whole object, "text" included.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            object.insert(it.key(), it.value());
        return object;
    }
    // Wraps the object as {"result": object} with status 200, the envelope of every successful
    // answer the fixture builds for "/v2/ai".
    [[nodiscard]] static Reply result(const QJsonObject &object)
    {
        return Reply::json(200, QJsonObject{{QStringLiteral("result"), object}});
    }
    // A delta carries only its own piece of the text, under "text"; the closing "done" event
    // carries the whole, under "fullText". A test that scripts both must keep them consistent
    // itself.
    [[nodiscard]] static QByteArray deltaEvent(const QString &text)
    {
        return sse(QJsonObject{{QStringLiteral("type"), QStringLiteral("delta")}, {QStringLiteral("text"), text}});
    }
    [[nodiscard]] static QByteArray doneEvent(const QString &text)
    {
        return sse(QJsonObject{{QStringLiteral("type"), QStringLiteral("done")}, {QStringLiteral("fullText"), text}});
    }
    // A failure reported inside a stream that has already begun, unlike Reply::error(), which
    // takes an HTTP status.
    [[nodiscard]] static QByteArray errorEvent(const QString &message)
    {
        return sse(QJsonObject{{QStringLiteral("type"), QStringLiteral("error")}, {QStringLiteral("message"), message}});
    }
    // Uses the default interval of 0 between events; a test that needs them spaced out calls
    // Reply::eventStream() with its own interval.
    [[nodiscard]] static Reply streamOf(const QList<QByteArray> &events) { return Reply::eventStream(events); }

    // Needs a successful start() first. The result is the pipeline's own answer to the request.
    bool startSession(VoicePipeline::StartRequest request = {}) { return pipeline->start(request); }

    // Records `seconds` in all and releases; the checks run on the recorder's statistics. The
    // recorder keeps recording through the hand-off delay, so the release comes that much earlier.
    [[nodiscard]] bool recordAndRelease(double seconds, VoicePipeline::StartRequest request = {})
    {
        // A refused session returns false at once, with the clock unmoved.
        return startSession(std::move(request)) && releaseAfter(seconds);
    }
    // The second half of recordAndRelease, for a session something else started.
    [[nodiscard]] bool releaseAfter(double seconds)
    {
        settle();
        // False when the recorder has not begun after one turn of the event loop, as when a test
        // holds its start; neither the clock nor the session is touched then.
        if (!recorder.isRecording())
            return false;
        // For 1.5 seconds the clock moves 1500 ms in all: 1500 less the hand-off before the stop,
        // the hand-off after it. A time shorter than the hand-off makes this step negative, which
        // the manual clock treats as 0, so the recording then lasts the full hand-off.
        ai.clock.advance(qRound64(seconds * 1000) - VoicePipeline::manualHandoffMs);
        pipeline->stop(VoicePipeline::StopTrigger::manual);
        ai.clock.advance(VoicePipeline::manualHandoffMs);
        settle();
        // True says that the recording was released, not that any text arrived; wait for that with
        // waitForDeliveries().
        return true;
    }

    // Lets the recorder start task and other queued work run.
    static void settle() { QCoreApplication::processEvents(); }

    // Waits up to 10 seconds of real time, because the backend's answers travel over real sockets
    // while the manual clock stands still. `count` is the total since the fixture was made: after
    // one delivery, wait for 2 to see the next.
    [[nodiscard]] bool waitForDeliveries(qsizetype count)
    {
        return QTest::qWaitFor([&] { return delivery.delivered.size() >= count; }, 10000);
    }

    [[nodiscard]] DictationPhase phase() const { return appState.dictationPhase(); }

    // The events whose payload "step" is `step`.
    [[nodiscard]] QList<RecordingEventLog::Entry> withStep(const QString &step) const
    {
        QList<RecordingEventLog::Entry> found;
        for (const RecordingEventLog::Entry &entry : events.entries()) {
            if (entry.payload.value(QStringLiteral("step")).toString() == step)
                found.append(entry);
        }
        return found;
    }

    // Matches the start of the message, case-sensitively, and keeps the order of the log.
    [[nodiscard]] QList<RecordingEventLog::Entry> withMessage(const QString &prefix) const
    {
        QList<RecordingEventLog::Entry> found;
        for (const RecordingEventLog::Entry &entry : events.entries()) {
            if (entry.message.startsWith(prefix))
                found.append(entry);
        }
        return found;
    }

    // The blank line ends the event, and compact JSON keeps the payload on one line, as the
    // "data:" field requires: a delta of "hi" becomes data: {"text":"hi","type":"delta"} followed
    // by two line feeds.
    [[nodiscard]] static QByteArray sse(const QJsonObject &event)
    {
        return "data: " + QJsonDocument(event).toJson(QJsonDocument::Compact) + "\n\n";
    }

    // What the scripted backend answers.
    QString transcript = QStringLiteral("hello world");
    QString polishedPrefix = QStringLiteral("Streamed: ");
    QString batchPrefix = QStringLiteral("Batch: ");
    // Replies by schema, oldest first, each served once and ahead of `standing`.
    QHash<QString, QList<Reply>> scripted;
    // Replies by schema that stay in force for every request once `scripted` has run out.
    QHash<QString, Reply> standing;
    QList<Reply> streamReplies;
    QStringList requestedSchemas;
    QList<QJsonObject> requestInputs;

    // First: everything after it keeps its recordings there.
    PrivateRuntimeFolder runtime;
    QTemporaryDir dir;
    TemporaryStore store;
    // Owns the clock that the services below are given, so it must stay above them.
    AIServiceHarness ai;
    SettingsStore settings;
    RecordingEventLog events;
    RecordingFaultReporter faults;
    ScriptedPermissionProbe probe;
    ServiceHealthCoordinator coordinator{ai.clock};
    RecordingAnalyticsSink analytics;
    // This pointer and the ones below are null until start() fills them, since they need the store
    // open and the backend running or one another built.
    std::unique_ptr<PermissionWatcherService> permissions;
    ScriptedWorkspace workspace;
    std::unique_ptr<FocusedAppService> focused;
    std::unique_ptr<PerAppSettingsService> perApp;
    AppState appState;
    ScriptedHotkeyCapture recorder;
    ScriptedEndWordWatcher endWords;
    ScriptedAmbientListener ambient;
    ScriptedPipelinePeers peers;
    ScriptedGainNormalizer normalizer;
    DebugAudioRetentionService retention;
    RecordingDictationDelivery delivery;
    std::unique_ptr<SnippetMatcher> snippets;
    std::unique_ptr<DictionaryPolishBuilder> dictionary;
    std::unique_ptr<RegexReplacementApplier> regex;
    std::unique_ptr<DictationTextPreprocessor> preprocessor;
    std::unique_ptr<VoiceProfileLoader> profile;
    std::unique_ptr<AppContextService> appContexts;
    std::unique_ptr<SpokenLanguagesService> spoken;
    ScriptedPolishResolution polish;
    DictationLanguageHints hints;
    ScriptedCommandRouter router;
    WakeWordPhraseLists wake;
    bool bluetooth = false;
    // Declared after all that it refers to, and before the pipeline that refers to it, so that the
    // pipeline goes first on destruction and no reference outlives its object.
    std::unique_ptr<DictationRemoteFlow> remoteFlow;
    std::unique_ptr<VoicePipeline> pipeline;
};
