// The AI service over the real backend client and the loopback backend: the schema call, the
// transcription budgets and their late answers, the quiet check, the combined call's
// fallbacks, and the calls that answer nothing instead of failing.
#include "Networking/AIServiceError.h"
#include "Networking/BackendJson.h"
#include "Networking/PolishStream.h"
#include "support/AIServiceHarness.h"
#include "support/TaskProbe.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;

// The path is the same for every schema call, so tests that need to tell the calls apart read the
// schemaId from the body.
const QString kAI = u"/v2/ai"_s;
const QUrl kRecording = QUrl::fromLocalFile(u"/tmp/recordings/utterance-1.wav"_s);

// Wraps a value the way the backend sends a success: status 200 with the answer under "result".
Reply result(const QJsonObject &value)
{
    return Reply::json(200, QJsonObject{{u"result"_s, value}});
}

Reply transcript(const QString &text)
{
    return result({{u"text"_s, text}});
}

// The message text gets a suffix that the transcription lacks. A test can thus tell whether a
// final text came from the combined answer or from the plain transcription used as a fallback.
Reply dictation(const QString &text)
{
    return result({{u"transcription"_s, QJsonObject{{u"text"_s, text}}},
                   {u"messageText"_s, text + u" (polished)"_s},
                   {u"polish"_s, QJsonObject{{u"polishedText"_s, text + u" (polished)"_s}}}});
}

VoiceDictationPolishInput polishInput()
{
    VoiceDictationPolishInput polish;
    polish.hostApplicationID = u"slack"_s;
    polish.tone = u"casual"_s;
    polish.userVoiceProfile = u"{}"_s;
    return polish;
}

QString schemaOf(const LoopbackBackend::Request &request)
{
    return request.json().value(u"schemaId"_s).toString();
}

// Starts the task and runs the event loop until it ends, for at most ten real seconds. On a
// time-out it only warns and returns the unfinished probe. Calls that need the test to move the
// clock or release a held answer must use TaskProbe::start instead, as nothing happens on the
// clock during this wait.
template<typename T>
std::shared_ptr<TaskProbe<T>> finish(QCoro::Task<T> task)
{
    auto probe = TaskProbe<T>::start(std::move(task));
    if (!QTest::qWaitFor([&] { return probe->finished(); }, 10000))
        qWarning("task did not finish");
    return probe;
}

// The outcomes a row can name. Text means success, HttpError a BackendError of kind Http, and the
// others stand for one kind of AIServiceError each.
enum class Expect { Text, QuietMic, Unreadable, EmptyTranscript, NetworkUnavailable, HttpError };
}
Q_DECLARE_METATYPE(Expect)
Q_DECLARE_METATYPE(std::optional<float>)

class TestAIService : public QObject
{
    Q_OBJECT

private:
    // Built anew by init() and dropped by cleanup(), which Qt Test runs around each data row, so
    // replies, clock and counters do not carry over.
    std::unique_ptr<AIServiceHarness> h;

    // The hints are untidy on purpose: the candidates come out as "en" and "fr", while " de" is
    // sent with its space. The default of 5 s gives budgets of 8 s for a transcription and 12 s
    // for the combined call.
    static TranscriptionOptions options(qint64 durationMs = 5000)
    {
        return TranscriptionOptions{durationMs, u" de"_s, QStringList{u" en-US "_s, u"EN"_s, u"fr-CA"_s, u""_s}};
    }

    // Checks a finished probe against the expectation; `text` is the transcript or the error text.
    template<typename T>
    void verifyOutcome(const std::shared_ptr<TaskProbe<T>> &probe, Expect expect, const QString &text)
    {
        QVERIFY(probe->finished());
        // For a success, only the absence of an error is checked and the text argument is not
        // used; a test that cares about the transcript compares it itself.
        if (expect == Expect::Text) {
            QVERIFY(!probe->failed());
            return;
        }
        if (expect == Expect::HttpError) {
            // The template keyword is required because the probe's type depends on T; without it
            // the < would be parsed as a comparison.
            const auto error = probe->template errorAs<BackendError>();
            QVERIFY(error);
            QCOMPARE(error->kind(), BackendError::Kind::Http);
            return;
        }
        const auto error = probe->template errorAs<AIServiceError>();
        QVERIFY(error);
        // Text and HttpError have returned by now, so each value that can reach the lookup has an
        // entry. A new Expect value needs one too, or value() would quietly hand back a default
        // kind.
        const QMap<Expect, AIServiceError::Kind> kinds{
            {Expect::QuietMic, AIServiceError::Kind::QuietMic},
            {Expect::Unreadable, AIServiceError::Kind::AudioFileUnreadable},
            {Expect::EmptyTranscript, AIServiceError::Kind::EmptyTranscript},
            {Expect::NetworkUnavailable, AIServiceError::Kind::NetworkUnavailable},
        };
        QCOMPARE(error->kind(), kinds.value(expect));
        // An empty text means that the row does not check the description.
        if (!text.isEmpty())
            QCOMPARE(error->errorDescription(), text);
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<AIServiceHarness>();
        QVERIFY(h->startService());
    }

    void cleanup()
    {
        // A request that lost its race keeps running: its answer must land before the client
        // goes, or the request's coroutine stays suspended for good.
        if (h->backend.heldCount() > 0) {
            // Releasing the answers is not enough by itself: the event loop must run until the
            // clock holds no more timers, which shows that the requests have ended.
            h->backend.releaseHeld();
            QTRY_COMPARE(h->clock.pendingCount(), 0);
        }
        h.reset();
    }

    // The rows fit 4 s plus 0.8 of the duration, with a floor of 8 s: 10 s gives 4 + 8 = 12 s and
    // 60 s gives 4 + 48 = 52 s. At 5 s the sum just reaches the floor. The combined budget is 4 s
    // longer in each row.
    void budgets_data()
    {
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<qint64>("transcription");
        QTest::addColumn<qint64>("combined");
        QTest::newRow("0 ms") << qint64(0) << qint64(8000) << qint64(12000);
        QTest::newRow("5 s") << qint64(5000) << qint64(8000) << qint64(12000);
        QTest::newRow("10 s") << qint64(10000) << qint64(12000) << qint64(16000);
        QTest::newRow("20 s") << qint64(20000) << qint64(20000) << qint64(24000);
        QTest::newRow("60 s") << qint64(60000) << qint64(52000) << qint64(56000);
    }

    void budgets()
    {
        QFETCH(qint64, durationMs);
        QFETCH(qint64, transcription);
        QFETCH(qint64, combined);
        QCOMPARE(AIService::transcriptionBudgetMs(durationMs), transcription);
        QCOMPARE(AIService::dictationBudgetMs(durationMs), combined);
    }

    void transcriptionRequest()
    {
        h->tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        h->backend.setReply("POST", kAI, result({{u"text"_s, u"  hello  "_s}, {u"durationMs"_s, 900}}));
        auto probe = finish(h->service->transcribe(kRecording, options()));
        QVERIFY(!probe->failed());
        // The transcript is handed on with its blanks, even though a text of blanks alone would be
        // refused as empty.
        QCOMPARE(probe->value()->text, u"  hello  "_s);
        QCOMPARE(probe->value()->durationMs, 900);

        const auto request = h->backend.requests().first();
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer access-1"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        // 36 characters is the length of a UUID written with hyphens and without braces.
        QCOMPARE(request.header("Idempotency-Key").size(), 36);
        // These are the prepared bytes that the harness supplies for a file. There are 15 of them,
        // and the counters below report that size, not the 20 characters of the Base64 text.
        const QByteArray base64 = QByteArray("RIFF-file-bytes").toBase64();
        // Compared as bytes, so it covers the normalised candidates, the untouched language, the
        // key order and the missing variant in one go.
        QCOMPARE(request.body, QByteArray(R"({"input":{"audioBase64":")" + base64 + R"(","durationMs":5000,)"
                                          R"("language":" de","languageCandidates":["en","fr"],"mimeType":"audio/wav",)"
                                          R"("sampleRate":16000},"schemaId":"voice_transcribe"})"));
        QCOMPARE(h->memory.counter(u"whisper_transcribe"_s), (MemoryDiagnostics::Counter{1, 15}));
        QCOMPARE(h->memory.counter(u"whisper_resample_buffer"_s), (MemoryDiagnostics::Counter{1, 15}));
        // The answer came within its budget: the budget's timer is gone with the race.
        QCOMPARE(h->clock.pendingCount(), 0);
    }

    void fileTranscriptionOutcomes_data()
    {
        QTest::addColumn<std::optional<float>>("level");
        QTest::addColumn<bool>("prepares");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Expect>("expect");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("requests");
        using Level = std::optional<float>;

        QTest::newRow("level -65 passes") << Level(-65.0f) << true << 200 << u"hi"_s << Expect::Text << QString() << 1;
        // The refusal uses the exact level, while the message rounds it. That is why the text can
        // say -65 although -65 itself passes.
        QTest::newRow("level -65.4 refused")
            << Level(-65.4f) << true << 200 << u"hi"_s << Expect::QuietMic
            << u"Mic is too quiet (-65 dBFS). Speak louder or check your desktop’s sound settings → Input volume."_s
            << 0;
        // Without a measured level there is nothing to judge, so the recording is sent.
        QTest::newRow("no level, no check") << Level() << true << 200 << u"hi"_s << Expect::Text << QString() << 1;
        // Both faults are present and the quiet one is reported, so the level is checked before
        // missing audio is. Neither leads to a request.
        QTest::newRow("quiet beats unreadable") << Level(-80.0f) << false << 200 << u"hi"_s << Expect::QuietMic
                                                << QString() << 0;
        // The message gives the file's name without its folder.
        QTest::newRow("unreadable") << Level(-20.0f) << false << 200 << u"hi"_s << Expect::Unreadable
                                    << u"Couldn’t read audio file at utterance-1.wav."_s << 0;
        // This can only be found out after the answer has come, hence one request where the
        // refusals above have none.
        QTest::newRow("blank transcript") << Level(-20.0f) << true << 200 << u" \n\t"_s << Expect::EmptyTranscript
                                          << u"Transcript came back empty — try again."_s << 1;
        // The backend's error reaches the caller as a BackendError and is not turned into an
        // AIServiceError. The count of one also shows that a 500 is not sent again.
        QTest::newRow("server error passes unchanged")
            << Level(-20.0f) << true << 500 << QString() << Expect::HttpError << QString() << 1;
    }

    void fileTranscriptionOutcomes()
    {
        QFETCH(std::optional<float>, level);
        QFETCH(bool, prepares);
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(Expect, expect);
        QFETCH(QString, description);
        QFETCH(int, requests);
        h->audio.level = level;
        // Taking the prepared audio away makes the harness behave as if the file could not be
        // read.
        if (!prepares)
            h->audio.prepared.reset();
        h->backend.setReply("POST", kAI, status == 200 ? transcript(text) : Reply::text(status, "<html>oops</html>"));

        auto probe = finish(h->service->transcribe(kRecording, options()));
        verifyOutcome(probe, expect, description);
        QCOMPARE(h->backend.count("POST", kAI), requests);
    }

    // Hints made of blanks must lead to missing keys, not to empty strings or an empty list. A
    // language with some content, such as " de", is by contrast sent as it stands.
    void blankHintIsLeftOut()
    {
        h->backend.setReply("POST", kAI, transcript(u"hi"_s));
        auto probe = finish(h->service->transcribe(kRecording, TranscriptionOptions{1000, u" \t "_s, QStringList{u" "_s}}));
        QVERIFY(!probe->failed());
        const QJsonObject input = h->backend.requests().first().json().value(u"input"_s).toObject();
        QVERIFY(!input.contains(u"language"_s));
        QVERIFY(!input.contains(u"languageCandidates"_s));
    }

    void lateAnswerIsDropped()
    {
        // A held reply lets the backend receive the request but not answer it, so the test decides
        // what comes first, the budget or the answer.
        h->backend.setReply("POST", kAI, transcript(u"too late"_s).held());
        auto probe = TaskProbe<VoiceTranscribeResult>::start(h->service->transcribe(kRecording, options(10000)));
        // The request must have arrived before the clock moves; only then is it certain that the
        // budget runs out during the exchange.
        QTRY_COMPARE(h->backend.heldCount(), 1);
        // Ten seconds of audio give a budget of 12,000 ms. The clock stops 1 ms short of it and
        // then takes the last step, which pins the limit exactly.
        h->clock.advance(11'999);
        // A short real wait lets the event loop run, so a task that ended too early would be seen
        // as finished here.
        QTest::qWait(20);
        QVERIFY(!probe->finished());
        h->clock.advance(1);
        QTRY_VERIFY(probe->finished());
        verifyOutcome(probe, Expect::NetworkUnavailable,
                      u"Couldn’t reach Nolvar’s transcription service. Check your connection and try again."_s);
        // The answer that comes after the budget changes nothing.
        h->backend.releaseHeld();
        QTest::qWait(50);
        QCOMPARE(probe->errorAs<AIServiceError>()->kind(), AIServiceError::Kind::NetworkUnavailable);
    }

    // A minute's transcription may take longer than the 30 s of a plain request: its one request
    // runs as long as its budget, and an answer after 40 s is the answer, not a reason to send
    // (and pay for) the recording again.
    void longRecordingIsAnsweredOnOneRequest_data()
    {
        QTest::addColumn<bool>("combined");
        QTest::addColumn<qint64>("budgetMs");
        QTest::newRow("transcription") << false << qint64(52'000);
        QTest::newRow("combined with polish") << true << qint64(56'000);
    }
    void longRecordingIsAnsweredOnOneRequest()
    {
        QFETCH(bool, combined);
        QFETCH(qint64, budgetMs);
        const Reply answer = combined ? dictation(u"a minute"_s) : transcript(u"a minute"_s);
        // The queued reply is used before the standing one set below, so the first request is held
        // and only a second one would meet the immediate answer.
        h->backend.enqueue("POST", kAI, Reply(answer).held());
        // A request sent again would be answered at once.
        h->backend.setReply("POST", kAI, answer);

        // The two calls return different types, so small wrapper coroutines reduce both to the
        // transcript and one probe can serve either row.
        std::shared_ptr<TaskProbe<QString>> probe;
        if (combined) {
            // The lambda captures nothing and takes what it needs as parameters, as these are kept
            // in the coroutine's own frame. Captures would live in the temporary lambda object,
            // which is gone once the statement ends while the coroutine is still suspended. The
            // service is passed by reference and has to outlive the task.
            probe = TaskProbe<QString>::start([](AIService &service, TranscriptionOptions asked) -> QCoro::Task<QString> {
                QCoro::Task<VoiceDictationResult> call =
                    service.transcribeAndPolish(kRecording, std::move(asked), polishInput(), std::nullopt);
                const VoiceDictationResult result = co_await std::move(call);
                co_return result.transcription.text;
            }(*h->service, options(60'000)));
        } else {
            probe = TaskProbe<QString>::start([](AIService &service, TranscriptionOptions asked) -> QCoro::Task<QString> {
                QCoro::Task<VoiceTranscribeResult> call = service.transcribe(kRecording, std::move(asked));
                const VoiceTranscribeResult result = co_await std::move(call);
                co_return result.text;
            }(*h->service, options(60'000)));
        }
        QTRY_COMPARE(h->backend.heldCount(), 1);
        // The exchange's own limit is the budget, as the race's is.
        QCOMPARE(h->clock.nextDueInMs(), budgetMs);

        // 40 s lies past the 30 s of a plain request but inside both budgets, 52 s and 56 s. The
        // task must therefore still be waiting, with no second request sent.
        h->clock.advance(40'000);
        QTest::qWait(30);
        QVERIFY(!probe->finished());
        QCOMPARE(h->backend.count("POST", kAI), 1);
        h->backend.releaseHeld();
        QTRY_VERIFY(probe->finished());
        QVERIFY(!probe->failed());
        QCOMPARE(*probe->value(), u"a minute"_s);
        QCOMPARE(h->backend.count("POST", kAI), 1);
        // Once the answer is in, both timers must be gone, the one of the race and the one of the
        // exchange.
        QCOMPARE(h->clock.pendingCount(), 0);
    }

    // A short recording's budget ends its race, not its request: the request keeps the 30 s
    // every request has, rather than being cut at the budget and sent again to no one.
    void shortBudgetLeavesTheRequestItsThirtySeconds()
    {
        h->backend.setReply("POST", kAI, transcript(u"late"_s).held());
        auto probe = TaskProbe<VoiceTranscribeResult>::start(h->service->transcribe(kRecording, options(5000)));
        QTRY_COMPARE(h->backend.heldCount(), 1);
        // Moves the clock by exactly the budget, 8 s for this recording. That ends the caller's
        // wait while the request stays open.
        h->clock.advance(AIService::transcriptionBudgetMs(5000));
        QTRY_VERIFY(probe->finished());
        verifyOutcome(probe, Expect::NetworkUnavailable, QString());
        // The next timer due is the request's own limit, minus the 8 s already spent: with 30 s in
        // all, 22 s are left.
        QCOMPARE(h->clock.nextDueInMs(), BackendClient::kResourceTimeoutMs - AIService::transcriptionBudgetMs(5000));
        // Goes to 1 ms before the request would time out, and still only one request has been
        // made. The answer is held to the end, and cleanup() releases it.
        h->clock.advance(h->clock.nextDueInMs() - 1);
        QTest::qWait(30);
        QCOMPARE(h->backend.count("POST", kAI), 1);
    }

    void samplesTranscription()
    {
        const QList<float> samples(1600, 0.1f);
        // The level comes from the caller here and not from the harness, and it refuses the
        // samples before anything is sent.
        auto quiet = finish(h->service->transcribe(samples, 48000, options(), -70.2));
        verifyOutcome(quiet, Expect::QuietMic, QString());
        QCOMPARE(quiet->errorAs<AIServiceError>()->rmsDbFs(), -70.2f);

        // No samples count as audio that cannot be read. There is no file to name either, so the
        // message says "null".
        auto unreadable = finish(h->service->transcribe(QList<float>(), 48000, options(), -20));
        verifyOutcome(unreadable, Expect::Unreadable, u"Couldn’t read audio file at null."_s);
        QCOMPARE(h->backend.count("POST", kAI), 0);

        h->backend.setReply("POST", kAI, transcript(u"from memory"_s));
        auto spoken = finish(h->service->transcribe(samples, 48000, options(), -20));
        QCOMPARE(spoken->value()->text, u"from memory"_s);
        // The two refused calls sent nothing, so the first recorded request belongs to the third
        // call.
        const QJsonObject input = h->backend.requests().first().json().value(u"input"_s).toObject();
        QCOMPARE(input.value(u"audioBase64"_s).toString(), QString::fromLatin1(QByteArray("RIFF-samples").toBase64()));
        QCOMPARE(input.value(u"mimeType"_s).toString(), u"audio/wav"_s);
        // The samples were passed in at 48000, but the field describes the prepared audio that is
        // sent, and that is at 16000.
        QCOMPARE(input.value(u"sampleRate"_s).toInt(), 16000);
        // Refused calls do not count as transcriptions, so only the last of the three shows. The
        // resample counter stays at zero on this road, unlike for a file.
        QCOMPARE(h->memory.counter(u"whisper_transcribe"_s).count, 1u);
        QCOMPARE(h->memory.counter(u"whisper_resample_buffer"_s).count, 0u);
    }

    // The caller's level decides on both in-memory roads; -65 itself is loud enough.
    void samplesQuietBoundary_data()
    {
        QTest::addColumn<bool>("combined");
        QTest::addColumn<double>("level");
        QTest::addColumn<bool>("refused");
        // Builds both rows for each road, so the boundary is tested the same way for the plain and
        // the combined call.
        for (const bool combined : {false, true}) {
            const char *road = combined ? "combined" : "transcription";
            QTest::addRow("%s at -65 passes", road) << combined << -65.0 << false;
            // Only a thousandth below the limit, which shows that the level is compared as it is
            // and not after rounding.
            QTest::addRow("%s just below -65 refused", road) << combined << -65.001 << true;
        }
    }

    void samplesQuietBoundary()
    {
        QFETCH(bool, combined);
        QFETCH(double, level);
        QFETCH(bool, refused);
        const QList<float> samples(1600, 0.1f);
        h->backend.setReply("POST", kAI, combined ? dictation(u"words"_s) : transcript(u"words"_s));
        if (combined) {
            auto probe = finish(h->service->transcribeAndPolish(samples, 16000, options(), level, polishInput(), std::nullopt));
            verifyOutcome(probe, refused ? Expect::QuietMic : Expect::Text, QString());
        } else {
            auto probe = finish(h->service->transcribe(samples, 16000, options(), level));
            verifyOutcome(probe, refused ? Expect::QuietMic : Expect::Text, QString());
        }
        // A refusal must come before the network, so a quiet recording costs no request at all.
        QCOMPARE(h->backend.count("POST", kAI), refused ? 0 : 1);
    }

    // Replies are listed in the order the requests should use them up: first the combined call,
    // then the plain transcription it falls back to. An empty fallbackError means that no fallback
    // is expected.
    void combinedFileForm_data()
    {
        QTest::addColumn<QList<Reply>>("replies");
        QTest::addColumn<bool>("timesOut");
        QTest::addColumn<QString>("messageText");
        QTest::addColumn<QString>("fallbackError");
        QTest::addColumn<Expect>("expect");

        QTest::newRow("combined answer as received")
            << QList<Reply>{dictation(u"hello"_s)} << false << u"hello (polished)"_s << QString() << Expect::Text;
        // Emptiness is judged by the transcription: the combined answer does carry a message text,
        // the blanks plus the suffix, but it is not used.
        QTest::newRow("empty transcript falls back")
            << QList<Reply>{dictation(u"  "_s), transcript(u"plain words"_s)} << false << u"plain words"_s
            << u"Transcript came back empty — try again."_s << Expect::Text;
        // The 400 uses up only one reply, so it is not tried again and the transcript goes to the
        // fallback. The first error is kept for the caller as its message followed by its code in
        // brackets.
        QTest::newRow("backend error falls back")
            << QList<Reply>{Reply::error(400, u"bad_input"_s, u"Audio too long"_s), transcript(u"plain"_s)} << false
            << u"plain"_s << u"Audio too long (bad_input)"_s << Expect::Text;
        QTest::newRow("timeout falls back")
            << QList<Reply>{dictation(u"late"_s).held(), transcript(u"plain"_s)} << true << u"plain"_s
            << u"Couldn’t reach Nolvar’s transcription service. Check your connection and try again."_s << Expect::Text;
        // When the fallback fails too, its own error is the one thrown. The caller sees
        // EmptyTranscript, and nothing of the earlier 400.
        QTest::newRow("both fail: the fallback's error")
            << QList<Reply>{Reply::error(400, u"bad_input"_s, u"first"_s), transcript(u"\n"_s)} << false << QString()
            << QString() << Expect::EmptyTranscript;
    }

    void combinedFileForm()
    {
        QFETCH(QList<Reply>, replies);
        QFETCH(bool, timesOut);
        QFETCH(QString, messageText);
        QFETCH(QString, fallbackError);
        QFETCH(Expect, expect);
        for (const Reply &reply : replies)
            h->backend.enqueue("POST", kAI, reply);

        // Started without waiting, because in the time-out row the test has to move the clock
        // while the call is still open.
        auto probe = TaskProbe<VoiceDictationResult>::start(
            h->service->transcribeAndPolish(kRecording, options(), polishInput(), std::nullopt));
        if (timesOut) {
            // Waits until the combined request is held, then spends its whole budget of 12 s. The
            // fallback has the next queued reply and is answered without another step of the
            // clock.
            QTRY_COMPARE(h->backend.heldCount(), 1);
            h->clock.advance(AIService::dictationBudgetMs(5000));
        }
        QTRY_VERIFY(probe->finished());
        verifyOutcome(probe, expect, QString());
        // In the row where both calls fail there is no value to read, so the test ends here.
        if (expect != Expect::Text)
            return;
        const VoiceDictationResult &result = *probe->value();
        QCOMPARE(result.messageText, messageText);
        QCOMPARE(result.clientFallbackError.value_or(QString()), fallbackError);
        // After a fallback the message is simply the plain transcript, and the parts that only a
        // combined answer can bring must be empty.
        if (!fallbackError.isEmpty()) {
            QCOMPARE(result.transcription.text, messageText);
            QVERIFY(!result.polish && !result.polishError && !result.commandIntent);
            const auto requests = h->backend.requests("POST", kAI);
            QCOMPARE(schemaOf(requests.at(0)), u"voice_dictation"_s);
            QCOMPARE(schemaOf(requests.at(1)), u"voice_transcribe"_s);
            // The fallback sends the same prepared audio, prepared once.
            QCOMPARE(requests.at(1).json()[u"input"_s][u"audioBase64"_s], requests.at(0).json()[u"input"_s][u"audioBase64"_s]);
            QCOMPARE(h->audio.prepareCalls(), 1);
        }
    }

    // With samples in memory the combined call reports its failure at once: a blank transcript and
    // a time-out each reach the caller as an error, after a single request.
    void combinedSamplesForm()
    {
        const QList<float> samples(1600, 0.1f);
        h->backend.enqueue("POST", kAI, dictation(u" "_s));
        auto empty = finish(h->service->transcribeAndPolish(samples, 16000, options(), -30, polishInput(), std::nullopt));
        verifyOutcome(empty, Expect::EmptyTranscript, QString());

        h->backend.enqueue("POST", kAI, dictation(u"late"_s).held());
        auto late = TaskProbe<VoiceDictationResult>::start(
            h->service->transcribeAndPolish(samples, 16000, options(), -30, polishInput(), std::nullopt));
        QTRY_COMPARE(h->backend.heldCount(), 1);
        h->clock.advance(AIService::dictationBudgetMs(5000));
        QTRY_VERIFY(late->finished());
        verifyOutcome(late, Expect::NetworkUnavailable, QString());
        // No fallback request on this road.
        QCOMPARE(h->backend.count("POST", kAI), 2);

        h->backend.enqueue("POST", kAI, dictation(u"fine"_s));
        auto fine = finish(h->service->transcribeAndPolish(samples, 16000, options(), -30, polishInput(), std::nullopt));
        // The suffix shows that the combined answer itself was used. This call succeeds while the
        // late one's request is still held at the backend.
        QCOMPARE(fine->value()->messageText, u"fine (polished)"_s);
        QCOMPARE(h->backend.requests().last().json()[u"input"_s][u"polish"_s][u"hostBundleID"_s].toString(), u"slack"_s);
    }

    void polishUsesThreeAttemptsAndThrows()
    {
        // One reply for each expected attempt. With no standing reply set, a fourth attempt would
        // not find a prepared answer.
        for (int i = 0; i < 3; ++i)
            h->backend.enqueue("POST", kAI, Reply::json(503, QJsonObject()));
        PolishRequest request;
        request.inputText = u"some text"_s;
        request.tone = u"casual"_s;
        request.userVoiceProfile = u"{}"_s;
        request.hostApplicationID = u"slack"_s;
        request.polishIntensity = PolishIntensity::Fast;
        auto probe = TaskProbe<MessageGenerationResult>::start(h->service->polish(request));
        // Three attempts have two pauses between them. Each must have begun before the clock
        // moves, or the step would act on some other timer.
        for (int wait = 0; wait < 2; ++wait) {
            QVERIFY(backendClientIsWaiting(h->clock));
            // Just to the end of the wait: a longer step would also age the next exchange's time-out.
            h->clock.advance(h->clock.nextDueInMs());
        }
        QTRY_VERIFY(probe->finished());
        QCOMPARE(probe->errorAs<BackendError>()->statusCode(), 503);
        const auto requests = h->backend.requests("POST", kAI);
        QCOMPARE(requests.size(), 3);
        // The first and the last attempt carry the same key, so they are marked as one request
        // that was repeated.
        QCOMPARE(requests.at(0).header("Idempotency-Key"), requests.at(2).header("Idempotency-Key"));
        QCOMPARE(schemaOf(requests.at(0)), u"message_generation"_s);
        QVERIFY(!requests.at(0).json()[u"input"_s].toObject().contains(u"polish_intensity"_s));
        // Three failed attempts leave a single fault entry, made from the status, the path and the
        // schema.
        QCOMPARE(h->faults.signatures(), QStringList{u"backend.http.503|/v2/ai/message_generation"_s});

        // The same request object is sent again, and after the failure the service still works
        // normally.
        h->backend.enqueue("POST", kAI, result({{u"polishedText"_s, u"Some text."_s}}));
        auto polished = finish(h->service->polish(request));
        QCOMPARE(polished->value()->polishedText, u"Some text."_s);
    }

    void intentAndRelevanceAnswerNothingOnFailure_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("answers");
        // One answer serves both calls: each decoder reads the members it knows and ignores the
        // others. The intent takes commandID and confidence, the relevance check directed and
        // confidence.
        QTest::newRow("answer") << result({{u"directed"_s, false}, {u"confidence"_s, 0.85},
                                           {u"commandID"_s, u"open_app"_s}}) << true;
        QTest::newRow("server error") << Reply::text(500, "down") << false;
        QTest::newRow("error body") << Reply::error(403, u"forbidden"_s, u"no"_s) << false;
        // The confidence is text where a number is needed, so this one reply fails both decoders
        // although it arrives with status 200.
        QTest::newRow("mistyped answer") << result({{u"directed"_s, 0}, {u"confidence"_s, u"high"_s}}) << false;
    }

    void intentAndRelevanceAnswerNothingOnFailure()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, answers);
        h->backend.setReply("POST", kAI, reply);

        VoiceCommandIntentInput input{u"open files"_s, {u"keyboard"_s, u"files"_s, {}, {}, {}, {}}};
        // The task must end without an error in all rows; a failed call shows up as an empty
        // optional in its value.
        auto intent = finish(h->service->classifyVoiceCommandIntent(input));
        QVERIFY(!intent->failed());
        QCOMPARE(intent->value()->has_value(), answers);

        // 4500 characters go in and the request carries 4000, so the transcript is cut for this
        // check as well. The absent context leaves its key out.
        auto directed = finish(h->service->checkDirected(QString(4500, u'w'), std::nullopt));
        QVERIFY(!directed->failed());
        QCOMPARE(directed->value()->has_value(), answers);
        if (answers)
            QCOMPARE(directed->value()->value().confidence, 0.85);

        const auto requests = h->backend.requests("POST", kAI);
        // Reading the two calls at positions 0 and 1 also shows that neither failure leads to a
        // repeat of the first call.
        QCOMPARE(schemaOf(requests.at(0)), u"voice_command_intent"_s);
        QCOMPARE(schemaOf(requests.at(1)), u"is_directed_at_assistant"_s);
        const QJsonObject relevance = requests.at(1).json()[u"input"_s].toObject();
        QCOMPARE(relevance.value(u"transcript"_s).toString().size(), 4000);
        QVERIFY(!relevance.contains(u"precedingContext"_s));
    }

    // With only a transport given, the service can still make plain schema calls. Warming up ends
    // quietly without doing anything, and a stream fails instead of staying open.
    void serviceOnAnotherTransportNeitherWarmsNorStreams()
    {
        // All other members keep their defaults, so nothing for probing or streaming is handed
        // over.
        AIService::Dependencies dependencies;
        dependencies.transport = h->transport.get();
        AIService standalone(std::move(dependencies), h->clock, h->eventLog, h->faultReporter);
        h->backend.setReply("POST", kAI, result({{u"polishedText"_s, u"Done."_s}}));

        auto warm = finish(standalone.prewarmTransport());
        QVERIFY(warm->finished() && !warm->failed());
        auto stream = standalone.polishStreamed(PolishRequest{});
        QTRY_VERIFY(stream->state() == PolishStream::State::Failed);
        auto polished = finish(standalone.polish(PolishRequest{}));
        QCOMPARE(polished->value()->polishedText, u"Done."_s);
        // The one request is the plain polish: neither the warm-up nor the stream reached the
        // backend.
        QCOMPARE(h->backend.requests().size(), 1);
    }

    // Walks the clock along 0 s, 30 s, 59.999 s and 60 s. The calls in between send nothing and do
    // not start the minute again, otherwise the one at 60 s would be held back too.
    void prewarmSpacing()
    {
        h->backend.setReply("GET", u"/healthz"_s, Reply::text(200, "ok"));
        // The client's own probe and the streaming session's probe.
        auto first = finish(h->service->prewarmTransport());
        QCOMPARE(h->backend.count("GET", u"/healthz"_s), 2);
        QVERIFY(!h->backend.requests().first().hasHeader("X-App-Secret"));

        h->clock.advance(30'000);
        auto second = finish(h->service->prewarmTransport());
        QCOMPARE(h->backend.count("GET", u"/healthz"_s), 2);

        h->clock.advance(29'999);
        auto early = finish(h->service->prewarmTransport());
        QCOMPARE(h->backend.count("GET", u"/healthz"_s), 2);

        // A full minute after the first.
        h->clock.advance(1);
        // Two more probes, one from the client and one from the streaming session, bring the count
        // from 2 to 4.
        auto third = finish(h->service->prewarmTransport());
        QCOMPARE(h->backend.count("GET", u"/healthz"_s), 4);
    }
};

QTEST_GUILESS_MAIN(TestAIService)
#include "tst_ai_service.moc"
