// From the checked recording to the text handed to delivery, against the loopback backend: the
// polish ladder (server polish, stream, batch, plain transcript), the plain road, the clean-up of
// the transcript, voice-command routing, and what a long or failed transcription leaves behind.
#include "Apps/Capabilities/CapabilityDispatcher.h"
#include "support/PipelineFixture.h"
#include "Models/DebugEvent.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PolishIntensity)
Q_DECLARE_METATYPE(VoicePipeline::WakeMatchOrigin)

namespace
{
using Reply = LoopbackBackend::Reply;
}

class TestRemoteFlow : public QObject
{
    Q_OBJECT

    std::unique_ptr<PipelineFixture> f;

    // The first delivery; an empty one when none came, so the comparisons after it fail.
    [[nodiscard]] FinalizedDictation onlyDelivery()
    {
        if (!f->waitForDeliveries(1))
            return {};
        return f->delivery.delivered.first().dictation;
    }

    // Lets the flow run to its end without a delivery to wait for.
    void settleFor(int ms = 300) { QTest::qWait(ms); }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PipelineFixture>();
        QVERIFY(f->start());
    }
    void cleanup() { f.reset(); }

    // The combined request's polish is used, trimmed; a blank one gives the transcript unpolished.
    // Without one the stream polishes; when the stream yields nothing usable one whole polish
    // follows, and when that fails too the transcript goes unpolished.
    void polishLadder_data()
    {
        // A null text: the combined answer carries no polish.
        QTest::addColumn<QString>("serverPolish");
        QTest::addColumn<QList<QByteArray>>("stream");
        QTest::addColumn<int>("streamStatus");
        QTest::addColumn<int>("batchStatus");
        QTest::addColumn<QString>("batchText");
        QTest::addColumn<QString>("polished");
        QTest::addColumn<bool>("polishEnabled");
        QTest::addColumn<bool>("batchAsked");

        using F = PipelineFixture;
        const QString raw = u"hello world"_s;
        QTest::newRow("server polish, trimmed") << u"  Hello, world.\n"_s << QList<QByteArray>() << 200
                                                << 200 << QString() << u"Hello, world."_s << true << false;
        QTest::newRow("blank server polish") << u" \n"_s << QList<QByteArray>() << 200 << 200 << QString()
                                             << raw << false << false;
        QTest::newRow("stream done only") << QString() << QList{F::doneEvent(u"Done text."_s)} << 200
                                          << 200 << QString() << u"Done text."_s << true << false;
        QTest::newRow("deltas, empty done")
            << QString() << QList{F::deltaEvent(u"Hel"_s), F::deltaEvent(u"lo."_s), F::doneEvent(QString())}
            << 200 << 200 << QString() << u"Hello."_s << true << false;
        QTest::newRow("done then error keeps done")
            << QString() << QList{F::doneEvent(u"Kept."_s), F::errorEvent(u"late"_s)} << 200 << 200
            << QString() << u"Kept."_s << true << false;
        QTest::newRow("error then done: batch")
            << QString() << QList{F::errorEvent(u"overloaded"_s), F::doneEvent(u"Too late."_s)} << 200 << 200
            << u"Whole."_s << u"Whole."_s << true << true;
        QTest::newRow("deltas then error: batch")
            << QString() << QList{F::deltaEvent(u"Half"_s), F::errorEvent(u"overloaded"_s)} << 200 << 200
            << u"Whole."_s << u"Whole."_s << true << true;
        QTest::newRow("stream refused: batch") << QString() << QList<QByteArray>() << 500 << 200
                                               << u"Whole."_s << u"Whole."_s << true << true;
        QTest::newRow("both fail: plain transcript") << QString() << QList<QByteArray>() << 500 << 500
                                                     << QString() << raw << false << true;
        QTest::newRow("empty batch: plain transcript") << QString() << QList<QByteArray>() << 500 << 200
                                                       << QString() << raw << false << true;
    }
    void polishLadder()
    {
        QFETCH(QString, serverPolish);
        QFETCH(QList<QByteArray>, stream);
        QFETCH(int, streamStatus);
        QFETCH(int, batchStatus);
        QFETCH(QString, batchText);
        QFETCH(QString, polished);
        QFETCH(bool, polishEnabled);
        QFETCH(bool, batchAsked);

        f->scripted[u"voice_dictation"_s].append(
            PipelineFixture::result(PipelineFixture::dictationAnswer(
                f->transcript, serverPolish.isNull() ? std::nullopt : std::optional<QString>(serverPolish))));
        f->streamReplies.append(streamStatus == 200 ? Reply::eventStream(stream)
                                                    : Reply::error(streamStatus, u"busy"_s, u"busy"_s));
        f->standing.insert(u"message_generation"_s,
                           batchStatus == 200
                               ? PipelineFixture::result(QJsonObject{{u"polishedText"_s, batchText}})
                               : Reply::error(400, u"bad_input"_s, u"cannot polish"_s));
        QVERIFY(f->recordAndRelease(2.0));

        const FinalizedDictation dictation = onlyDelivery();
        QCOMPARE(dictation.polished, polished);
        QCOMPARE(dictation.polishEnabled, polishEnabled);
        QCOMPARE(dictation.transcript, f->transcript);
        QCOMPARE(dictation.tone, u"casual"_s);
        QCOMPARE(f->requestedSchemas.contains(u"message_generation"_s), batchAsked);
        const bool unpolishedAfterStream = !polishEnabled && serverPolish.isNull();
        const auto failed = f->withMessage(u"polish failed (pasting raw transcript): "_s);
        QCOMPARE(failed.size(), unpolishedAfterStream ? 1 : 0);
        QCOMPARE(f->faults.signatures().contains(u"voice.polish_failed"_s), unpolishedAfterStream);
        if (unpolishedAfterStream) {
            const QVariantMap payload = failed.first().payload;
            QCOMPARE(payload.value(u"retry_action"_s).toString(), u"polish"_s);
            QCOMPARE(payload.value(u"transcript"_s).toString(), f->transcript);
            QCOMPARE(payload.value(u"auto_enter"_s).toBool(), false);
        }
    }

    // The streamed polish carries the session's choices, and its timing event the stream's facts.
    void streamedRequestAndTiming()
    {
        f->polish.answer.toneKey = u"formal"_s;
        f->scripted[u"voice_dictation"_s].append(
            PipelineFixture::result(PipelineFixture::dictationAnswer(f->transcript, std::nullopt)));
        QVERIFY(f->recordAndRelease(2.0));
        QCOMPARE(onlyDelivery().polished, u"Streamed: hello world"_s);

        const auto stream = f->ai.backend.requests();
        const auto sent = std::find_if(stream.cbegin(), stream.cend(), [](const auto &r) { return r.path == u"/v2/ai/stream"_s; });
        QVERIFY(sent != stream.cend());
        const QJsonObject input = sent->json().value(u"input"_s).toObject();
        QCOMPARE(input.value(u"tone"_s).toString(), u"formal"_s);
        QCOMPARE(input.value(u"hostBundleID"_s).toString(), QString::fromLatin1(PipelineFixture::kHost));
        QCOMPARE(input.value(u"polish_intensity"_s).toString(), u"tidy"_s);
        QCOMPARE(input.value(u"detectedScript"_s).toString(), u"Latin script"_s);

        const auto finished = f->withMessage(u"Polish stream finished"_s);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().payload.value(u"stream_failed"_s).toBool(), false);
        QCOMPARE(finished.first().payload.value(u"chars_out"_s).toInt(), u"Streamed: hello world"_s.size());
        QCOMPARE(f->withMessage(u"dictation polish.stream.done (21 chars)"_s).size(), 1);
    }

    // Cancelling while the polish streams stops the stream: nothing is delivered, nothing follows.
    void cancelDuringStream()
    {
        f->scripted[u"voice_dictation"_s].append(
            PipelineFixture::result(PipelineFixture::dictationAnswer(f->transcript, std::nullopt)));
        f->streamReplies.append(Reply::eventStream({PipelineFixture::deltaEvent(u"Hel"_s)}).held());
        QVERIFY(f->recordAndRelease(2.0));
        QVERIFY(QTest::qWaitFor([&] { return f->ai.backend.heldCount() == 1; }, 10000));
        QVERIFY(QFile::exists(f->recorder.lastFile()));
        f->pipeline->cancel();
        // The flow ends without waiting for the stream: its recording is gone.
        QVERIFY(QTest::qWaitFor([&] { return !QFile::exists(f->recorder.lastFile()); }, 2000));
        f->ai.backend.releaseHeld();
        settleFor();
        QVERIFY(f->delivery.delivered.isEmpty());
        QVERIFY(f->withMessage(u"Polish stream finished"_s).isEmpty());
        QVERIFY(!f->requestedSchemas.contains(u"message_generation"_s));
        QCOMPARE(f->phase(), DictationPhase::idle());
    }

    // Fast intensity takes the plain road and delivers the transcript itself; snippets force the
    // plain road at any intensity, and a snippet said at fast intensity is polished after all with
    // its body restored and its use counted.
    void plainRoad()
    {
        f->polish.answer.intensity = PolishIntensity::Fast;
        QVERIFY(f->recordAndRelease(2.0));
        const FinalizedDictation dictation = onlyDelivery();
        QCOMPARE(f->requestedSchemas, QStringList{u"voice_transcribe"_s});
        QCOMPARE(dictation.polished, u"hello world"_s);
        QVERIFY(!dictation.polishEnabled);
        QCOMPARE(f->withMessage(u"dictation polish.skipped"_s).size(), 1);
    }
    void snippetLiftsFastPolish_data()
    {
        QTest::addColumn<PolishIntensity>("intensity");
        QTest::addColumn<bool>("escalated");
        QTest::newRow("fast: lifted") << PolishIntensity::Fast << true;
        // The combined request cannot expand a snippet: its polish would lose the body.
        QTest::newRow("tidy: plain road all the same") << PolishIntensity::Tidy << false;
    }
    void snippetLiftsFastPolish()
    {
        QFETCH(PolishIntensity, intensity);
        QFETCH(bool, escalated);
        auto snippet = std::make_shared<Snippet>(QUuid::createUuid(), u"my address"_s, u"1 Main Street"_s, 0,
                                                 f->ai.clock.now(), f->ai.clock.now(), std::nullopt, true, QString(),
                                                 u"literal"_s);
        f->store.container().mainContext().insert(snippet);
        StoreError error;
        QVERIFY(f->store.container().mainContext().save(&error));
        f->polish.answer.intensity = intensity;
        f->answerTranscripts(u"send it to my address please"_s);
        // The stream echoes its input, markers included.
        f->polishedPrefix.clear();
        QVERIFY(f->recordAndRelease(2.0));

        const FinalizedDictation dictation = onlyDelivery();
        QCOMPARE(f->requestedSchemas.first(), u"voice_transcribe"_s);
        QCOMPARE(dictation.polished, u"send it to 1 Main Street please"_s);
        QVERIFY(dictation.polishEnabled);
        const auto escalation = f->withStep(u"snippet_polish_escalation"_s);
        QCOMPARE(escalation.size(), escalated ? 1 : 0);
        if (escalated)
            QCOMPARE(escalation.first().payload.value(u"snippet_hit_count"_s).toInt(), 1);
    }

    // Artefacts drop the session; wake phrases, edge artefacts and end words are cut; a sentence
    // that merely holds a listed phrase is kept.
    void cleanUp_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QStringList>("endWords");
        QTest::addColumn<QString>("delivered");

        QTest::newRow("plain") << u"hotkey"_s << u"hello world"_s << QStringList() << u"hello world"_s;
        QTest::newRow("artefact alone is dropped") << u"hotkey"_s << u"Thanks for watching!"_s << QStringList() << QString();
        QTest::newRow("listed phrase inside a sentence")
            << u"hotkey"_s << u"I said thanks for watching the kids today"_s << QStringList()
            << u"I said thanks for watching the kids today"_s;
        QTest::newRow("end word cut") << u"hotkey"_s << u"buy milk, over."_s << QStringList{u"over"_s} << u"buy milk"_s;
        QTest::newRow("end word alone: nothing") << u"hotkey"_s << u"Over."_s << QStringList{u"over"_s} << QString();
        QTest::newRow("wake phrase cut") << u"wake_word"_s << u"Hey Nolvar, call mom"_s << QStringList() << u"call mom"_s;
        QTest::newRow("wake phrase kept outside wake sessions")
            << u"hotkey"_s << u"Hey Nolvar, call mom"_s << QStringList() << u"Hey Nolvar, call mom"_s;
        QTest::newRow("wake phrase alone: nothing") << u"wake_word"_s << u"Hey Nolvar."_s << QStringList() << QString();
    }
    void cleanUp()
    {
        QFETCH(QString, source);
        QFETCH(QString, transcript);
        QFETCH(QStringList, endWords);
        QFETCH(QString, delivered);

        f->polish.answer.intensity = PolishIntensity::Fast;
        f->answerTranscripts(transcript);
        f->endWords.words = endWords;
        VoicePipeline::StartRequest request;
        request.activationSource = source;
        if (source == u"wake_word"_s)
            request.wakeWordMatchedWord = u"hey nolvar"_s;
        QVERIFY(f->recordAndRelease(2.0, request));
        if (delivered.isEmpty()) {
            QVERIFY(QTest::qWaitFor([&] { return !f->phase().is(DictationPhase::Kind::processing); }, 10000));
            settleFor();
            QVERIFY(f->delivery.delivered.isEmpty());
            return;
        }
        QCOMPARE(onlyDelivery().polished, delivered);
        QCOMPARE(onlyDelivery().transcript, delivered);
    }

    // A server text that still opens with the wake phrase is used stripped, and its polish, made
    // from the unstripped text, is set aside for a polish of the stripped one.
    void serverWakeStripMissRecovered()
    {
        const QString heard = u"Hey Nolvar, call mom"_s;
        f->scripted[u"voice_dictation"_s].append(
            PipelineFixture::result(PipelineFixture::dictationAnswer(heard, u"Hey Nolvar, call Mom."_s)));
        VoicePipeline::StartRequest request;
        request.activationSource = u"wake_word"_s;
        request.wakeWordMatchedWord = u"hey nolvar"_s;
        QVERIFY(f->recordAndRelease(2.0, request));

        const FinalizedDictation dictation = onlyDelivery();
        QCOMPARE(dictation.polished, u"Streamed: call mom"_s);
        QCOMPARE(dictation.transcript, u"call mom"_s);
        QCOMPARE(f->withStep(u"wake_word_server_strip_recovered"_s).size(), 1);
        const QJsonObject polish = f->requestInputs.first().value(u"polish"_s).toObject();
        QVERIFY(!polish.value(u"stripLeadingInvocations"_s).toArray().isEmpty());
    }

    // An acoustic wake fire is trusted only with a keyword boundary or the phrase in the
    // transcript; without either the session ends quietly, nothing delivered.
    void acousticFireNeedsInvocation_data()
    {
        QTest::addColumn<VoicePipeline::WakeMatchOrigin>("origin");
        QTest::addColumn<bool>("keywordEnded");
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QString>("delivered");

        using Origin = VoicePipeline::WakeMatchOrigin;
        QTest::newRow("acoustic, no phrase heard") << Origin::acousticBrandModel << false << u"call mom"_s << QString();
        QTest::newRow("acoustic, phrase heard")
            << Origin::acousticBrandModel << false << u"Hey Nolvar, call mom"_s << u"call mom"_s;
        QTest::newRow("acoustic, keyword boundary known")
            << Origin::acousticBrandModel << true << u"call mom"_s << u"call mom"_s;
        QTest::newRow("speech match, no phrase heard") << Origin::speechRecognizer << false << u"call mom"_s << u"call mom"_s;
    }
    void acousticFireNeedsInvocation()
    {
        QFETCH(VoicePipeline::WakeMatchOrigin, origin);
        QFETCH(bool, keywordEnded);
        QFETCH(QString, transcript);
        QFETCH(QString, delivered);

        f->polish.answer.intensity = PolishIntensity::Fast;
        f->answerTranscripts(transcript);
        VoicePipeline::StartRequest request;
        request.activationSource = u"wake_word"_s;
        request.wakeWordMatchedWord = u"hey nolvar"_s;
        request.wakeWordMatchOrigin = origin;
        if (keywordEnded)
            request.wakeWordKeywordEndedAt = f->ai.clock.now();
        QVERIFY(f->recordAndRelease(2.0, request));
        if (!delivered.isEmpty()) {
            QCOMPARE(onlyDelivery().polished, delivered);
            QVERIFY(f->withStep(u"acoustic_fire_no_invocation_suppressed"_s).isEmpty());
            return;
        }
        QVERIFY(QTest::qWaitFor([&] { return !f->withStep(u"acoustic_fire_no_invocation_suppressed"_s).isEmpty(); },
                                10000));
        settleFor();
        QVERIFY(f->delivery.delivered.isEmpty());
        QVERIFY(f->router.matchedTexts.isEmpty());
        QCOMPARE(f->phase(), DictationPhase::idle());
        // The dropped session leaves no watchdog behind to raise an error later.
        f->ai.clock.advance(VoicePipeline::processingWatchdogMs * 3);
        QVERIFY(f->withStep(u"voice_pipeline_processing_watchdog_force_error"_s).isEmpty());
        QCOMPARE(f->phase(), DictationPhase::idle());
    }

    // A transcript that is only an artefact shows the no-speech notice.
    void artefactShowsNoSpeech()
    {
        f->answerTranscripts(u"[Music]"_s);
        QVERIFY(f->recordAndRelease(2.0));
        QVERIFY(QTest::qWaitFor([&] { return f->phase().is(DictationPhase::Kind::error); }, 10000));
        QCOMPARE(f->phase(), DictationPhase::error(u"Didn’t catch any speech — try again."_s));
        QCOMPARE(f->withStep(u"whisper_hallucination_drop"_s).size(), 1);
    }

    // What the router does with the text ends the session without delivery; a text it does not
    // take goes on to delivery. Long utterances skip the router unless the server named a command.
    void routing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<DictationPhase>("phase");

        using Kind = VoiceCommandRouter::RouteResult::Kind;
        QTest::newRow("consumed") << int(Kind::consumed) << QString() << DictationPhase::idle();
        QTest::newRow("consumed with text") << int(Kind::consumedWithText) << QString()
                                            << DictationPhase::result(u"hello world"_s, u"Opened."_s);
        QTest::newRow("failed") << int(Kind::notConsumed) << u"No such app"_s << DictationPhase::error(u"No such app"_s);
    }
    void routing()
    {
        QFETCH(int, answer);
        QFETCH(QString, failure);
        QFETCH(DictationPhase, phase);
        f->router.matchAnswer = {VoiceCommandRouter::RouteResult::Kind(answer), u"Opened."_s};
        f->router.failure = failure;
        QVERIFY(f->recordAndRelease(2.0));
        QVERIFY(QTest::qWaitFor([&] { return f->phase() == phase; }, 10000));
        QCOMPARE(f->router.matchedTexts, QStringList{u"hello world"_s});
        QCOMPARE(f->router.foregroundIDs, QStringList{QString::fromLatin1(PipelineFixture::kHost)});
        settleFor();
        QVERIFY(f->delivery.delivered.isEmpty());
    }
    // A capability that failed shows its own message, not its type's name.
    void capabilityFailureShowsItsText()
    {
        f->router.thrown = std::make_exception_ptr(
            CapabilityDispatcher::DispatchError(CapabilityDispatcher::DispatchError::Case::emptyQueryAfterExtraction));
        QVERIFY(f->recordAndRelease(2.0));
        const QString text = CapabilityDispatcher::DispatchError(
                                 CapabilityDispatcher::DispatchError::Case::emptyQueryAfterExtraction)
                                 .errorDescription();
        QVERIFY(!text.contains(u"DispatchError"_s));
        QVERIFY(QTest::qWaitFor([&] { return f->phase() == DictationPhase::error(text); }, 10000));
        settleFor();
        QVERIFY(f->delivery.delivered.isEmpty());
    }
    void longUtteranceSkipsRouter_data()
    {
        QTest::addColumn<qint64>("setting");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("routed");
        QTest::newRow("default, at the threshold") << qint64(0) << 8.0 << true;
        QTest::newRow("default, above") << qint64(0) << 8.5 << false;
        QTest::newRow("raised to the floor") << qint64(3) << 5.5 << false;
        QTest::newRow("capped") << qint64(45) << 29.0 << true;
    }
    void longUtteranceSkipsRouter()
    {
        QFETCH(qint64, setting);
        QFETCH(double, seconds);
        QFETCH(bool, routed);
        if (setting != 0)
            f->settings.set(PipelineSettings::longUtteranceFastPathSec, setting);
        QVERIFY(f->recordAndRelease(seconds));
        QVERIFY(f->waitForDeliveries(1));
        QCOMPARE(f->router.matchedTexts.size(), routed ? 1 : 0);
        QCOMPARE(f->withStep(u"voice_command_intent_skipped_long_utterance"_s).size(), routed ? 0 : 1);
    }

    // The transcription is told the user's languages; it is held to one only when there is one.
    void spokenLanguagesGuideTranscription_data()
    {
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<QString>("forced");
        QTest::newRow("one language") << QStringList{u"de"_s} << u"de"_s;
        QTest::newRow("two languages: none forced") << QStringList{u"de"_s, u"fr"_s} << QString();
    }
    void spokenLanguagesGuideTranscription()
    {
        QFETCH(QStringList, spoken);
        QFETCH(QString, forced);
        f->spoken->set(spoken);
        QVERIFY(f->recordAndRelease(2.0));
        QVERIFY(f->waitForDeliveries(1));
        const QJsonObject input = f->requestInputs.first();
        QCOMPARE(input.value(u"language"_s).toString(), forced);
        QCOMPARE(input.value(u"languageCandidates"_s).toVariant().toStringList(), spoken);
    }

    // A 60 s dictation waits for its transcription past the 30 s that shorter ones get.
    void watchdogSparesLongDictation()
    {
        f->answerTranscriptionsWith(PipelineFixture::result(PipelineFixture::dictationAnswer(u"long"_s, u"Long."_s)).held());
        QVERIFY(f->recordAndRelease(60.0));
        QVERIFY(QTest::qWaitFor([&] { return f->ai.backend.heldCount() == 1; }, 10000));
        // Past the 30 s every dictation had, short of the exchange's own time limit.
        f->ai.clock.advance(VoicePipeline::processingWatchdogMs - 100);
        QCOMPARE(f->phase(), DictationPhase::processing());
        QVERIFY(f->withStep(u"voice_pipeline_processing_watchdog_force_error"_s).isEmpty());
        f->ai.backend.releaseHeld();
        QCOMPARE(onlyDelivery().polished, u"Long."_s);
    }

    // Answered after 40 s: past the 30 s of a plain request and of a short dictation's watchdog,
    // within the minute's budget and the 22 s the watchdog leaves after it. The one request is
    // waited for, not cut and sent again, and its text is delivered.
    void longDictationAnsweredAfterFortySecondsIsDelivered()
    {
        const Reply answer = PipelineFixture::result(PipelineFixture::dictationAnswer(u"long"_s, u"Long."_s));
        for (const QString &schema : {u"voice_dictation"_s, u"voice_transcribe"_s})
            f->scripted[schema].append(Reply(answer).held());
        // A request sent again would be answered at once.
        f->answerTranscriptionsWith(answer);
        QVERIFY(f->recordAndRelease(60.0));
        QVERIFY(QTest::qWaitFor([&] { return f->ai.backend.heldCount() == 1; }, 10000));
        f->ai.clock.advance(40'000);
        QTest::qWait(30);
        QCOMPARE(f->phase(), DictationPhase::processing());
        QVERIFY(f->withStep(u"voice_pipeline_processing_watchdog_force_error"_s).isEmpty());
        QCOMPARE(f->requestedSchemas.size(), 1);
        f->ai.backend.releaseHeld();
        QCOMPARE(onlyDelivery().polished, u"Long."_s);
        QCOMPARE(f->requestedSchemas.size(), 1);
    }

    // A transcription cancelled before its answer keeps its recording for a retry.
    void cancelledTranscriptionKeepsRetryCopy()
    {
        f->answerTranscriptionsWith(PipelineFixture::result(PipelineFixture::dictationAnswer(u"late"_s, u"Late."_s)).held());
        QVERIFY(f->recordAndRelease(2.0));
        QVERIFY(QTest::qWaitFor([&] { return f->ai.backend.heldCount() == 1; }, 10000));
        f->pipeline->cancel();
        f->ai.backend.releaseHeld();
        QVERIFY(QTest::qWaitFor([&] { return !f->withMessage(u"transcribe cancelled"_s).isEmpty(); }, 10000));
        const QVariantMap payload = f->withMessage(u"transcribe cancelled"_s).first().payload;
        QCOMPARE(payload.value(u"retry_action"_s).toString(), u"transcribe"_s);
        const QString copy = payload.value(u"audio_path"_s).toString();
        QVERIFY(copy.contains(QString::fromLatin1(DebugAudioRetentionService::retryFolder)));
        QVERIFY(QFile::exists(copy));
        QFile::remove(copy);
        QVERIFY(f->delivery.delivered.isEmpty());
        QCOMPARE(f->phase(), DictationPhase::idle());
    }

    // The stored row of a failed transcription offers the transcription again, and still does once
    // the flow has ended and deleted its own recording and normalised copy: the row names a kept
    // copy. A microphone too quiet to send (a long recording, measured from its normalised copy)
    // is such a failure too.
    void failedTranscriptionRowOffersRetry_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("quietMic"); // else the backend refuses the audio
        QTest::addColumn<QString>("message");
        QTest::newRow("backend refuses the audio") << 2.0 << false << u"transcribe failed: "_s;
        QTest::newRow("microphone too quiet") << 20.0 << true << u"Mic too quiet"_s;
    }
    void failedTranscriptionRowOffersRetry()
    {
        QFETCH(double, seconds);
        QFETCH(bool, quietMic);
        QFETCH(QString, message);
        if (quietMic)
            f->ai.audio.level = AIService::kQuietThresholdDbFs - 5.0f;
        else
            f->answerTranscriptionsWith(Reply::error(400, u"bad_audio"_s, u"unreadable"_s));
        QVERIFY(f->recordAndRelease(seconds));
        QVERIFY(QTest::qWaitFor([&] { return !f->withMessage(message).isEmpty(); }, 15000));
        // The flow has ended: its recording and normalised copy are gone.
        QTRY_VERIFY(!QFile::exists(f->recorder.lastFile()));
        if (quietMic)
            QVERIFY(!QFile::exists(f->normalizer.lastCopy));
        QCOMPARE(f->ai.backend.count("POST", u"/v2/ai"_s), quietMic ? 0 : 1);

        const RecordingEventLog::Entry failed = f->withMessage(message).first();
        const QString payload = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(failed.payload)).toJson());
        const DebugEvent row(QUuid::createUuid(), f->ai.clock.now(), u"error"_s, failed.message, payload, failed.host,
                             payload);
        const std::optional<DebugEvent::RetryAction> retry = row.retryAction();
        QVERIFY2(retry && std::holds_alternative<DebugEvent::TranscribeRetry>(*retry), qPrintable(payload));
        const auto transcribe = std::get<DebugEvent::TranscribeRetry>(*retry);
        QCOMPARE(transcribe.durationMs, qRound64(seconds * 1000));
        const QString copy = transcribe.audioURL.toLocalFile();
        QVERIFY(copy.contains(QString::fromLatin1(DebugAudioRetentionService::retryFolder)));
        QVERIFY(QFile::exists(copy));
        QFile::remove(copy);
    }
};

QTEST_GUILESS_MAIN(TestRemoteFlow)
#include "tst_remote_flow.moc"
