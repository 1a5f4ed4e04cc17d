// Retries over the delivery world (scripted desktop, real delivery and store, manual clock), the
// AI service at the loopback backend, and the text steps a transcript takes before delivery.
// The backend transcribes every recording to `transcript` and polishes to "Polished: " + input.
#pragma once

#include "Apps/Services/VoiceProfileLoader.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Voice/Roads/Retry/CachedUtteranceForceSender.h"
#include "Voice/Roads/Retry/RetryError.h"
#include "Voice/Roads/Retry/RetryService.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"
#include "Voice/Roads/Text/DictionaryPolishBuilder.h"
#include "Voice/Roads/Text/RegexReplacementApplier.h"
#include "Voice/Roads/Text/SnippetMatcher.h"
#include "support/AIServiceHarness.h"
#include "support/RecordingLoggedEventReporter.h"
#include "support/ScriptedPolishResolution.h"
#include "../Delivery/DeliveryWorld.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Construction builds the parts; start() then installs the backend's replies and creates `retry`,
// so run() needs a successful start() first. A test usually stores a failed step with storedRow(),
// passes the row to run(), and then looks at the recorded requests or the event log. Member order
// matters: later members take references to earlier ones, and `retry` is declared after the peers
// it refers to, so it is destroyed before them.
struct RetryWorld : DeliveryWorld {
    using Reply = LoopbackBackend::Reply;

    // Stands in for hands-free dictation: remembers what it was asked to run again.
    struct RecordingForceSender final : CachedUtteranceForceSender {
        QList<QPair<QUrl, QString>> sent;
        void forceSendCachedUtterance(const QUrl &audioURL, const QString &host) override { sent.append({audioURL, host}); }
    };

    AIServiceHarness ai;
    ScriptedPolishResolution polish;
    SnippetMatcher snippets{store.container(), SnippetVariableSources{}, clock};
    DictionaryPolishBuilder dictionary{store.container()};
    RegexReplacementApplier regex{store.container(), clock};
    DictationTextPreprocessor preprocessor{snippets, dictionary, regex, eventLog};
    VoiceProfileLoader profile{store.container(), settings, clock};
    RecordingForceSender forceSender;
    // Read each time the service asks for the sender, so a test can switch it after start(). While
    // false, the service gets a null sender.
    bool handsFreeRoad = false;
    RecordingLoggedEventReporter crashReports;
    DebugLogService log{store.container(), clock, settings, nullptr, crashReports};
    std::unique_ptr<RetryService> retry;

    QString transcript = QStringLiteral("hello there");
    // Replies queued by schema id, used up from the front. Once a schema's list is empty, its
    // requests get the default answer again.
    QHash<QString, QList<Reply>> scripted;
    // Filled together with requestInputs, so the same index in both lists is the same request.
    QStringList requestedSchemas;
    QList<QJsonObject> requestInputs;

    // QVERIFY the result before using the world.
    [[nodiscard]] bool start()
    {
        if (!folder.isValid() || !store.isOpen() || !ai.startService())
            return false;
        ai.tokens.seed(QStringLiteral("access-1"), 3600, QStringLiteral("refresh-1"));
        // Each request is recorded before a reply is chosen, so requests answered by a scripted
        // failure show up in the lists too.
        ai.backend.setHandler("POST", QStringLiteral("/v2/ai"), [this](const LoopbackBackend::Request &request) {
            const QString schema = request.json().value(QStringLiteral("schemaId")).toString();
            const QJsonObject input = request.json().value(QStringLiteral("input")).toObject();
            requestedSchemas.append(schema);
            requestInputs.append(input);
            if (!scripted[schema].isEmpty())
                return scripted[schema].takeFirst();
            // Every other schema gets the polish answer: an inputText of "hello there" comes back
            // as "Polished: hello there".
            if (schema == QLatin1String("voice_transcribe"))
                return result({{QStringLiteral("text"), transcript}, {QStringLiteral("language"), QStringLiteral("en")}});
            return result({{QStringLiteral("polishedText"),
                            QStringLiteral("Polished: ") + input.value(QStringLiteral("inputText")).toString()}});
        });
        // Created last because the peers dereference ai.service, which relies on startService()
        // having succeeded.
        retry = std::make_unique<RetryService>(
            RetryService::Peers{
                *ai.service, road, [this](QString host) { return polish.resolve(std::move(host), std::nullopt); },
                preprocessor, profile, delivery, session,
                [this]() -> CachedUtteranceForceSender * { return handsFreeRoad ? &forceSender : nullptr; }},
            eventLog, faultReporter);
        return true;
    }

    [[nodiscard]] static Reply result(const QJsonObject &object)
    {
        return Reply::json(200, QJsonObject{{QStringLiteral("result"), object}});
    }

    // A recording kept for a retry.
    [[nodiscard]] QString keptRecording(const QString &name = QStringLiteral("kept.wav"))
    {
        // The path is returned even if the file could not be written. The content is a marker, not
        // playable audio.
        const QString path = folder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("RIFF-kept");
        return path;
    }

    // The row the event log stores for `payload`, as the retry button reads it.
    [[nodiscard]] std::shared_ptr<DebugEvent> storedRow(EventKind kind, const QVariantMap &payload,
                                                        const QString &host = DeliveryFixture::editor)
    {
        // Saving is delayed on the manual clock, so the steps run in order: pending events, the
        // clock moved by storeDelayMs, then the flush. Only then is the new row the one recent(1)
        // returns. The test's clock stays advanced afterwards.
        log.log(kind, QStringLiteral("failed step"), host, payload);
        QCoreApplication::processEvents();
        clock.advance(DebugLogService::storeDelayMs);
        log.flushPendingSaveNow();
        return log.recent(1).first();
    }
    // The row of the last event the retry service itself wrote.
    [[nodiscard]] std::shared_ptr<DebugEvent> storedRowOfLastEvent()
    {
        // Needs at least one logged event. Kind, payload and host are carried over, but the
        // message becomes storedRow's fixed "failed step".
        const RecordingEventLog::Entry last = eventLog.entries().last();
        return storedRow(last.kind, last.payload, last.host);
    }

    // Runs a retry to its end, moving the clock; the error it threw, if any.
    std::optional<RetryError> run(const DebugEvent &row, std::function<void()> during = {}, qint64 duringAtMs = 0)
    {
        auto probe = TaskProbe<void>::start(retry->retry(row));
        // Each round moves the manual clock 10 ms for about 1 ms of real waiting, which also lets
        // loopback replies arrive. The limit of 30000 ms is therefore 3000 rounds.
        for (qint64 elapsed = 0; !probe->finished() && elapsed < 30000; elapsed += 10) {
            // Runs once, as the exchange leaves `during` empty. With duringAtMs 25 it fires in the
            // round where elapsed is 30; with 0 it fires in the first round, after the retry has
            // started. If the retry finishes earlier, it does not run.
            if (during && elapsed >= duringAtMs)
                std::exchange(during, {})();
            clock.advance(10);
            QTest::qWait(1);
        }
        // Aborts the whole test program, since QVERIFY cannot be used in a function that returns a
        // value.
        if (!probe->finished())
            qFatal("retry did not finish");
        settle();
        return probe->errorAs<RetryError>();
    }

    // Matches by prefix and keeps the log's order, so messages with a varying ending can be found
    // too.
    [[nodiscard]] QList<RecordingEventLog::Entry> withMessage(const QString &prefix) const
    {
        QList<RecordingEventLog::Entry> found;
        for (const RecordingEventLog::Entry &entry : eventLog.entries()) {
            if (entry.message.startsWith(prefix))
                found.append(entry);
        }
        return found;
    }
};
