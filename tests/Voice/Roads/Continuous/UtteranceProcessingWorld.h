// The always-on coordinator with its real utterance processing: a scripted classifier, verifier,
// output monitor and gain, real session trust, retry cache and language rules, and the AI service
// at the loopback backend, which transcribes every recording to `transcript` unless told otherwise.
#pragma once

#include "ContinuousWorld.h"

#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Models/AppContextService.h"
#include "Voice/Roads/Context/DictationLanguageHints.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Continuous/LiveUtteranceProcessing.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Listening/Speaker/LiveVoiceMetricsService.h"
#include "support/AIServiceHarness.h"
#include "support/AudioFixtures.h"
#include "support/RecordingLoggedEventReporter.h"
#include "support/ScriptedGainNormalizer.h"
#include "support/ScriptedSoundClassifier.h"
#include "support/TaskProbe.h"
#include "support/TemporaryStore.h"

#include <QJsonObject>
#include <QTest>

struct UtteranceProcessingWorld : ContinuousWorld {
    using Reply = LoopbackBackend::Reply;

    using Drop = UtteranceReport::Drop;
    // What the processing reported, gathered over the runs without a coordinator.
    struct Reports {
        QList<Drop> drops;
        QString reason;
        std::optional<ContinuousPipelineError> error;
        std::optional<std::pair<double, bool>> lastVoice;
        void record(const UtteranceReport &report)
        {
            if (report.drop)
                drops.append(*report.drop);
            if (report.status)
                reason = *report.status;
            if (report.error)
                error = report.error;
            if (report.voice)
                lastVoice = std::pair{report.voice->confidence, report.voice->passed};
        }
    };

    TemporaryStore store;
    AIServiceHarness ai;
    ScriptedSoundClassifier classifier;
    ScriptedGainNormalizer gain;
    DebugAudioRetentionService retention{audio.settings, audio.clock};
    LiveVoiceMetricsService metrics{audio.clock};
    DictationLanguageHints hints;
    SpokenLanguagesService spoken{audio.settings, [] { return QStringList(); }};
    AppContextService contexts{store.container(), audio.clock};
    LiveUtteranceProcessing live{LiveUtteranceProcessing::Peers{classifier, verifier, trust, *startedAI(), gain,
                                                                retention, output, metrics, hints, spoken, contexts,
                                                                audio.queries},
                                 audio.settings, audio.clock, audio.log, audio.faults};
    Reports reports;
    RecordingLoggedEventReporter crashReports;
    DebugLogService debugLog{store.container(), audio.clock, audio.settings, nullptr, crashReports};

    QString transcript = QStringLiteral("please send the report today");
    // Answers of "voice_transcribe" served before the standing transcript, oldest first.
    QList<Reply> transcribeReplies;
    int transcribeRequests = 0;

    UtteranceProcessingWorld() { gain.level = std::nullopt; }
    // The coordinator goes first: it lets go of the processing it was built on.
    ~UtteranceProcessingWorld() { coordinator.reset(); }
    UtteranceProcessingWorld(const UtteranceProcessingWorld &) = delete;
    UtteranceProcessingWorld &operator=(const UtteranceProcessingWorld &) = delete;

    AIService *startedAI()
    {
        if (!ai.startService())
            qFatal("the loopback backend did not start");
        ai.tokens.seed(QStringLiteral("access-1"), 3600, QStringLiteral("refresh-1"));
        ai.backend.setHandler("POST", QStringLiteral("/v2/ai"), [this](const LoopbackBackend::Request &) {
            ++transcribeRequests;
            if (!transcribeReplies.isEmpty())
                return transcribeReplies.takeFirst();
            return Reply::json(200, QJsonObject{{QStringLiteral("result"),
                                                 QJsonObject{{QStringLiteral("text"), transcript},
                                                             {QStringLiteral("language"), QStringLiteral("en")}}}});
        });
        return ai.service.get();
    }

    // The coordinator built on the real processing, engaged for the editor.
    LiveContinuousDictationCoordinator &engagedLive()
    {
        coordinator = std::make_unique<LiveContinuousDictationCoordinator>(
            LiveContinuousDictationCoordinator::Peers{appState, ambient, ambient, *focused, resolver, perApp, verifier,
                                                      trust, secondary, output, history, audio.queries, live, router,
                                                      delivery},
            audio.settings, audio.clock, audio.log, audio.faults);
        coordinator->reevaluateMode();
        settle();
        return *coordinator;
    }

    // A voiced stretch of `ms` milliseconds whose capture file is a real recording.
    void speakRecorded(qint64 ms)
    {
        ambient.publishActivity(AmbientListenerService::Activity::voiced);
        writeRecording(ambient.captures.constLast().filePath, double(ms) / 1000.0);
        clock.advance(ms);
        ambient.publishActivity(AmbientListenerService::Activity::silent);
        settle();
    }

    static void writeRecording(const QString &path, double seconds)
    {
        const std::vector<float> samples = AudioFixtures::tone(16000, 1, 220, seconds, 0.3);
        AudioFixtures::writeFile(path, samples, 16000, 1, SF_FORMAT_PCM_16);
    }

    // A real WAV of `seconds` of tone in the utterance folder, as the listener leaves one.
    [[nodiscard]] QString recording(double seconds = 2.0)
    {
        const QString path = LiveContinuousDictationCoordinator::utteranceFolder() + u'/'
            + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".wav");
        writeRecording(path, seconds);
        return path;
    }

    [[nodiscard]] KeptUtterance utterance(double seconds = 2.0, const QString &host = editorID)
    {
        return KeptUtterance{recording(seconds), std::nullopt, seconds, host, 7, clock.now().addSecs(-10), false, std::nullopt, {}};
    }

    // An owner-like verification: score `cosine` with an embedding, on `mic`.
    [[nodiscard]] static VerifyResult verification(double cosine, const QString &mic = QStringLiteral("builtin"))
    {
        VerifyResult result;
        result.cosine = cosine;
        result.mfccCosine = 0.5;
        result.pitchFactor = 0.9;
        result.hnr = 12;
        result.voiceLikeness = 0.95;
        result.analyzedSeconds = 3.0;
        result.micUID = mic;
        result.ecapaEmbedding = std::vector<float>(4, 0.5f);
        return result;
    }

    // Runs one utterance's processing to its end, moving the loopback client's clock.
    std::optional<PendingUtterance> process(KeptUtterance kept,
                                            std::shared_ptr<ProcessingTicket> ticket = std::make_shared<ProcessingTicket>())
    {
        auto probe = TaskProbe<ProcessedUtterance>::start(live.process(std::move(kept), ticket));
        pump([&] { return probe->finished(); });
        if (!probe->value())
            return std::nullopt;
        reports.record(probe->value()->report);
        return probe->value()->utterance;
    }
    // Screens one utterance as it ends; true when it was dropped.
    bool rejectEarly(const KeptUtterance &kept)
    {
        const std::optional<UtteranceReport> dropped = live.rejectEarly(kept);
        if (dropped)
            reports.record(*dropped);
        return dropped.has_value();
    }

    void pump(const std::function<bool()> &done)
    {
        for (int i = 0; i < 3000 && !done(); ++i) {
            ai.clock.advance(50);
            QTest::qWait(1);
        }
    }

    // The stored row of the last event whose message starts with `prefix`, as the retry button reads it.
    [[nodiscard]] std::shared_ptr<DebugEvent> storedRow(const QString &prefix)
    {
        const QList<RecordingEventLog::Entry> found = withMessage(prefix);
        if (found.isEmpty())
            return nullptr;
        const RecordingEventLog::Entry &entry = found.constLast();
        debugLog.log(entry.kind, entry.message, entry.host, entry.payload);
        QCoreApplication::processEvents();
        clock.advance(DebugLogService::storeDelayMs);
        debugLog.flushPendingSaveNow();
        return debugLog.recent(1).first();
    }
};
