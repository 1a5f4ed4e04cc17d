// One dictation pipeline over its real neighbours where they run here (permission watcher with a
// scripted probe, focused-app tracker over a scripted workspace, per-app settings, AI service at
// the loopback backend) and doubles of the rest, all on the backend harness's manual clock.
#pragma once

#include "App/State/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/AppIdentity.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Voice/FocusedAppService.h"
#include "Voice/Pipeline/AmbientActivityFeed.h"
#include "Voice/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Pipeline/PipelineSettings.h"
#include "Voice/Pipeline/VoicePipeline.h"
#include "support/AIServiceHarness.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingDictationDelivery.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedEndWordWatcher.h"
#include "support/ScriptedGainNormalizer.h"
#include "support/ScriptedHotkeyCapture.h"
#include "support/ScriptedPermissionProbe.h"
#include "support/ScriptedPipelinePeers.h"
#include "support/ScriptedWorkspace.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Builds one VoicePipeline with everything it talks to and gives tests short ways to run a session
// and look at the result. The constructor only sets up members; start() brings up the loopback AI
// service, seeds tokens and a default transcript, and then builds the permission, focus and
// per-app services and, last, the pipeline. A test calls start() first and checks its result, then
// startSession(), lets queued work run, and reads the phase, the deliveries or the recorded
// events. Time stands on `ai.clock`, which the recorder, the retention and the pipeline share.
struct PipelineFixture {
    static constexpr char kHost[] = "org.gnome.TextEditor";

    // The initialisers use `dir` and `ai`, which works because both are declared before the
    // members built from them. Settings file and recorder share the temporary folder, which goes
    // away with the fixture.
    PipelineFixture()
        : settings(dir.filePath(QStringLiteral("nolvar.conf")))
        , recorder(ai.clock, dir.path())
        , retention(settings, ai.clock)
    {
    }

    // `normalizerOverride` replaces the scripted normaliser (benchmarks measure the real one).
    [[nodiscard]] bool start(AudioGainNormalizing *normalizerOverride = nullptr)
    {
        // On this early return `pipeline` is still null, and startSession() would go through a
        // null pointer. Hence the [[nodiscard]]: a test must stop when this gives false.
        if (!dir.isValid() || !ai.startService())
            return false;
        ai.tokens.seed(QStringLiteral("access-1"), 3600, QStringLiteral("refresh-1"));
        // A default, so that a test that does not care about the text still gets a transcript.
        // Calling answerTranscripts() again after start() sets another reply.
        answerTranscripts(QStringLiteral("hello world"));
        settings.set(PipelineSettings::onboardingCompleted, true);
        permissions = std::make_unique<PermissionWatcherService>(probe, settings, ai.clock, coordinator, analytics, events);
        permissions->start();
        focused = std::make_unique<FocusedAppService>(workspace, QString::fromLatin1(AppIdentity::bundleIdentifier), events,
                                                      faults);
        // Two applications are running and the text editor is in front when the pipeline is built.
        // A test for another host brings the second one to the front.
        workspace.addApplication({QString::fromLatin1(kHost), QStringLiteral("Text Editor"), 100, 1});
        workspace.addApplication({QStringLiteral("google-chrome"), QStringLiteral("Google Chrome"), 101, 2});
        workspace.bringToFront(QString::fromLatin1(kHost));
        perApp = std::make_unique<PerAppSettingsService>(settings, events);
        // The pipeline gets the objects made above, so it has to be built after them. An override
        // of the normaliser stays the caller's and must live as long as the pipeline may use it.
        pipeline = std::make_unique<VoicePipeline>(
            VoicePipeline::Peers{appState, recorder, *ai.service, *focused, workspace, *permissions, *perApp, endWords,
                                 ambient, peers, peers, peers, peers, peers,
                                 normalizerOverride ? *normalizerOverride : normalizer, retention, delivery,
                                 [this] { return bluetooth; }, QString::fromLatin1(AppIdentity::bundleIdentifier)},
            settings, ai.clock, events, faults);
        return true;
    }

    // Every transcription request answers `text`.
    void answerTranscripts(const QString &text)
    {
        // The reply wraps the text as {"result": {"text": ...}} with status 200. It is set per
        // method and path, so it answers whatever audio is sent.
        ai.backend.setReply("POST", QStringLiteral("/v2/ai"),
                            LoopbackBackend::Reply::json(200, QJsonObject{{QStringLiteral("result"),
                                                                           QJsonObject{{QStringLiteral("text"), text}}}}));
    }

    // Needs a start() that returned true. The default request serves tests that do not care how a
    // session begins.
    bool startSession(VoicePipeline::StartRequest request = {}) { return pipeline->start(request); }

    // Lets the recorder start task and other queued work run.
    static void settle() { QCoreApplication::processEvents(); }

    // Waits up to 10 s of real time with the event loop running; the manual clock does not move
    // meanwhile. `count` is the total since the fixture was built, so a second session waits for
    // 2, not for 1 more.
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

    // Matches the beginning of the message, while withStep() wants the whole step. A short prefix
    // can therefore gather several kinds of entries, in the order they were logged.
    [[nodiscard]] QList<RecordingEventLog::Entry> withMessage(const QString &prefix) const
    {
        QList<RecordingEventLog::Entry> found;
        for (const RecordingEventLog::Entry &entry : events.entries()) {
            if (entry.message.startsWith(prefix))
                found.append(entry);
        }
        return found;
    }

    // The order of the members is part of the design: each is declared after those it is built
    // from, so it is destroyed before them. Keep this when adding one.
    QTemporaryDir dir;
    AIServiceHarness ai;
    SettingsStore settings;
    RecordingEventLog events;
    RecordingFaultReporter faults;
    ScriptedPermissionProbe probe;
    ServiceHealthCoordinator coordinator{ai.clock};
    RecordingAnalyticsSink analytics;
    std::unique_ptr<PermissionWatcherService> permissions;
    ScriptedWorkspace workspace;
    std::unique_ptr<FocusedAppService> focused;
    std::unique_ptr<PerAppSettingsService> perApp;
    AppState appState;
    ScriptedHotkeyCapture recorder;
    ScriptedEndWordWatcher endWords;
    AmbientActivityFeed ambient;
    // One object stands in for five of the pipeline's peers, which is why it is passed five times
    // in a row.
    ScriptedPipelinePeers peers;
    ScriptedGainNormalizer normalizer;
    DebugAudioRetentionService retention;
    RecordingDictationDelivery delivery{appState};
    // The pipeline gets a function that reads this flag at each call, so a test can flip it after
    // start(). That function holds `this`, so the fixture must not be copied or moved once
    // started.
    bool bluetooth = false;
    // Declared last and so destroyed first, while all it refers to still exists.
    std::unique_ptr<VoicePipeline> pipeline;
};
