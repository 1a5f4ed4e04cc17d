// The wake-word coordinator among doubles: the routing world's scripted detector, microphone,
// leases, devices and permissions, a real focus tracker and listening-mode resolver, the real AI
// client over the loopback backend, a scripted owner-voice check and a recording pipeline start.
// Wake word is the global mode and the editor is in front.
#pragma once

#include "Voice/Roads/Routing/RoutingWorld.h"

#include "AppState/AppState.h"
#include "Voice/Roads/WakeCoordinator/LiveWakeWordCoordinator.h"
#include "support/AIServiceHarness.h"
#include "support/FakeManagedService.h"

#include <QJsonObject>
#include <QTest>

struct WakeCoordinatorWorld : RoutingWorld {
    AIServiceHarness backend;
    AppState appState;
    FakeManagedService ambientHealth{QStringLiteral("ambient_listener")};
    bool authorized = true;
    bool enrolled = false;
    int micTemplates = 0;
    std::optional<double> ownerScore;
    double threshold = 0.74;
    QStringList garbles;
    bool pipelineAccepts = true;
    QList<VoicePipeline::StartRequest> starts;
    // The detector the coordinator drives; the scripted one unless a test brings a real one.
    WakeWordDetectorService *liveDetector = nullptr;
    // The microphone it listens through, with its health; the scripted one unless a test brings
    // a real one. The leases stay scripted.
    AmbientListenerService *liveAmbient = nullptr;
    ManagedService *liveAmbientHealth = nullptr;
    // A real pipeline's start and the state it runs in, when a test brings them; the starts are
    // recorded either way.
    std::function<bool(const VoicePipeline::StartRequest &)> livePipelineStart;
    AppState *liveAppState = nullptr;
    std::unique_ptr<LiveWakeWordCoordinator> coordinator;

    WakeCoordinatorWorld()
    {
        setGlobal(AlwaysListenMode::WakeWord);
        detector.defaults = {QStringLiteral("hey nolvar"), QStringLiteral("nolvar")};
        detector.current = detector.defaults;
        detector.perApp.insert(editorID, {QStringLiteral("hey editor")});
        ambient.setState(AmbientListenerState::listening());
        workspace.bringToFront(editorID);
        settle();
    }
    ~WakeCoordinatorWorld()
    {
        coordinator.reset();
        if (backend.backend.heldCount() > 0)
            backend.backend.releaseHeld();
        QTest::qWait(0);
    }
    WakeCoordinatorWorld(const WakeCoordinatorWorld &) = delete;
    WakeCoordinatorWorld &operator=(const WakeCoordinatorWorld &) = delete;

    // The relevance check's backend; false when it could not start.
    [[nodiscard]] bool startBackend()
    {
        if (!backend.startService())
            return false;
        backend.tokens.seed(QStringLiteral("access-1"), 3600, QStringLiteral("refresh-1"));
        return true;
    }
    void answerRelevance(bool directed, double confidence, bool hold = false)
    {
        LoopbackBackend::Reply reply = LoopbackBackend::Reply::json(
            200, QJsonObject{{QStringLiteral("result"),
                              QJsonObject{{QStringLiteral("directed"), directed}, {QStringLiteral("confidence"), confidence}}}});
        reply.hold = hold;
        backend.backend.setReply("POST", QStringLiteral("/v2/ai"), reply);
    }

    LiveWakeWordCoordinator &make()
    {
        LiveWakeWordCoordinator::Peers peers{
            liveDetector ? *liveDetector : detector,
            liveAmbient ? *liveAmbient : ambient,
            liveAmbientHealth ? *liveAmbientHealth : ambientHealth,
            ambient,
            liveAppState ? *liveAppState : appState,
            *backend.service,
            *focused,
            resolver,
            permissions,
            devices,
            output,
            [this] { return authorized; },
            [this] { return authorized; },
            LiveWakeWordCoordinator::OwnerVoice{
                [this] { return enrolled; },
                [this](const QString &) { return micTemplates; },
                [this](std::span<const float>, double) { return ownerScore; },
                [this] { return threshold; },
            },
            [this](const QString &phrase) { return garbles.contains(phrase); },
            [this](const VoicePipeline::StartRequest &request) {
                starts.append(request);
                return livePipelineStart ? livePipelineStart(request) : pipelineAccepts;
            },
        };
        coordinator = std::make_unique<LiveWakeWordCoordinator>(std::move(peers), audio.settings, audio.clock,
                                                                 audio.log);
        return *coordinator;
    }

    // Built and engaged, with a listening detector.
    LiveWakeWordCoordinator &engaged()
    {
        LiveWakeWordCoordinator &c = make();
        c.enable();
        settle();
        return c;
    }

    [[nodiscard]] static WakeWordDetection match(
        const QString &word, const QString &after = {},
        WakeWordDetection::Origin origin = WakeWordDetection::Origin::speechRecognizer)
    {
        WakeWordDetection m;
        m.matchedWord = word;
        m.postTriggerText = after;
        m.rawTranscript = after.isEmpty() ? word : word + QLatin1Char(' ') + after;
        m.origin = origin;
        return m;
    }

    [[nodiscard]] QStringList steps() const
    {
        QStringList found;
        for (const auto &entry : audio.log.entries())
            found.append(entry.payload.value(QStringLiteral("step")).toString());
        return found;
    }
    [[nodiscard]] bool logged(const QString &step) const { return steps().contains(step); }
};
