// The bug report against the loopback backend, with a real event log, its store and its journal
// file: the window, the synthetic event of an empty window, the trimming order and its failure,
// and what must never leave the machine.
#include "Core/NetworkConfig.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Networking/BackendJson.h"
#include "Voice/Diagnostics/BugReportService.h"
#include "support/BackendHarness.h"
#include "support/RecordingLoggedEventReporter.h"
#include "support/TaskProbe.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Reply = LoopbackBackend::Reply;

namespace
{
// Runs the bug report service from stored events and journal lines to the upload a loopback
// backend receives. Most tests plant events straight into the store, write the journal file by
// hand, send a report, and then read back both the request body and the line the service logged.
// The trimming test also asks the service for its prepared report, because the list of attempts
// does not show in the upload. The journal tail and the payload cleaning are called directly as
// well. Each test gets a new backend, store and log, while the temporary folder is shared.
const QString kBugReport = u"/v2/bug-report"_s;

// Gives exactly the requested length by overshooting and cutting. For 2500 characters the
// 12-character phrase is added 209 times, giving 2508, and the last 8 are dropped.
QString filler(int characters)
{
    QString text;
    while (text.size() < characters)
        text += u"quiet words "_s;
    return text.left(characters);
}

// Builds one well-formed journal entry. The time uses the same fractional format helper as the
// networking code, so the window filter can read it.
QString journalLine(const QDateTime &at, const QString &message, const QString &kind = u"perf.step"_s)
{
    return QString::fromUtf8(BackendJson::encode(
        QJsonObject{{u"kind"_s, kind}, {u"msg"_s, message}, {u"ts"_s, NetworkConfig::formatIso8601Fractional(at)}}));
}
}

// Several members are built on others: the log on the store, the clock and the settings, and the
// service on the log and the client. Setup and cleanup therefore follow a fixed order.
class TestBugReportService : public QObject
{
    Q_OBJECT

    std::unique_ptr<BackendHarness> h;
    // Lives as long as the test object, so files in it outlast a single test.
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ModelContainer> m_store;
    RecordingLoggedEventReporter m_crash;
    std::unique_ptr<DebugLogService> m_log;
    BugReportReadings m_readings;

    [[nodiscard]] QString journalPath() const { return m_dir.filePath(u"nolvar-debug.jsonl"_s); }
    // 900 seconds are the 15 minutes of the report window, counted back from the same clock the
    // service is given.
    [[nodiscard]] QDateTime cutoff() const { return h->clock.now().addSecs(-900); }

    // The readings are fetched through a callback, so a test can fill them in up to the moment it
    // sends. The service is built on the client, log and clock of the current test, so it must be
    // gone before cleanup; the tests keep it in a local variable for that.
    std::unique_ptr<BugReportService> service(BugReportLimits limits = {})
    {
        return std::make_unique<BugReportService>(*h->client, *m_log, h->clock, [this] { return m_readings; }, limits);
    }

    // Stored as an older build or another outlet may have left it: not cleaned on the way in.
    void plant(const QDateTime &at, const QString &kindRaw, const QString &message, const QString &payload = {},
               const QString &host = {})
    {
        // Inserts through the store's own context and goes around the log service, so whatever
        // cleaning is tested has to happen when the report is built.
        ModelContext &context = m_store->mainContext();
        context.insert(std::make_shared<DebugEvent>(QUuid::createUuid(), at, kindRaw, message, payload, host));
        // On failure the macro leaves only this helper. The test is marked as failed but carries
        // on with its next line.
        QVERIFY(context.save());
    }

    // Replaces the whole file. Lines are written as given, so a test can include broken ones.
    void writeJournal(const QStringList &lines)
    {
        QFile file(journalPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString &line : lines)
            file.write(line.toUtf8() + '\n');
    }

    QJsonObject sendAndReadBody(BugReportService &report)
    {
        auto probe = TaskProbe<DebugBugReportResponse>::start(report.sendRecentReport());
        // The check macros return without a value, which would not compile in a function that
        // returns an object, so each sits in a void lambda. A failed check is recorded and the
        // helper continues.
        [&] { QTRY_VERIFY(probe->finished()); }();
        [&] { QVERIFY(!probe->failed()); }();
        // Takes the last request because a test may send more than one report. If none arrived the
        // body is an empty object, and the caller's own checks fail instead of a read past the
        // end.
        const auto sent = h->backend.requests("POST", kBugReport);
        return sent.isEmpty() ? QJsonObject() : sent.last().json();
    }

    // The last line the log wrote to the journal.
    QJsonObject lastJournalLine()
    {
        // Journal writes have to be finished first, or the file could be read before the newest
        // line is in it.
        m_log->finishJournalWrites();
        QFile file(journalPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Trimming removes the final newline. Without it the split would end in an empty piece,
        // and that would be taken as the last line.
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        return BackendJson::parse(lines.last()).toObject();
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<BackendHarness>();
        QVERIFY(h->start());
        h->tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        h->backend.setReply("POST", kBugReport,
                            Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"reportId"_s, u"5F1C2A3B-9D"_s},
                                                         {u"stored"_s, true}}));
        // The folder is shared between tests, so a journal left by the previous one would put its
        // lines into this test's tail.
        QFile::remove(journalPath());
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"settings.conf"_s));
        m_store = ModelContainer::openInMemory();
        QVERIFY(m_store);
        // Comes after the store, the clock and the settings, since it is handed all three.
        m_log = std::make_unique<DebugLogService>(*m_store, h->clock, *m_settings,
                                                  std::make_unique<EventJournal>(*m_settings, h->clock, journalPath()),
                                                  m_crash);
        // One test fills in a device selection; this keeps it out of the next.
        m_readings = {};
    }
    void cleanup()
    {
        // The log goes first because it was built on the store and on the harness's clock, which
        // are destroyed after it.
        m_log.reset();
        m_store.reset();
        h.reset();
    }

    void theWindowGoesOutInOneUploadAndIsLogged()
    {
        const QDateTime from = cutoff();
        // One millisecond before the cut-off is outside the window and the cut-off itself is
        // inside, so two events are expected.
        plant(from.addMSecs(-1), u"paste"_s, u"just before the window"_s);
        plant(from, u"gate.drop"_s, u"at the cut-off"_s);
        plant(from.addSecs(300), u"capture.end"_s, u"newest"_s, uR"({"elapsed_ms":812})"_s);
        writeJournal({journalLine(from.addSecs(-5), u"old line"_s), journalLine(from.addSecs(10), u"first kept"_s),
                      uR"({"kind":"perf.step","msg":"no time"})"_s, uR"({"msg":"bad time","ts":"yesterday"})"_s,
                      u"not json at all"_s, journalLine(from.addSecs(20), u"last kept"_s)});

        auto report = service();
        const QJsonObject body = sendAndReadBody(*report);
        QCOMPARE(h->backend.count("POST", kBugReport), 1);
        // The default size limit for a body, in bytes.
        QVERIFY(h->backend.requests().last().body.size() <= 1'500'000);

        const QJsonArray events = body.value(u"events"_s).toArray();
        QCOMPARE(events.size(), 2);
        // Events are sent newest first, while the journal tail below keeps the order of the file.
        QCOMPARE(events.at(0).toObject().value(u"message"_s).toString(), u"newest"_s);
        QCOMPARE(events.at(0).toObject().value(u"payloadJSON"_s).toString(), uR"({"elapsed_ms":812})"_s);
        QCOMPARE(events.at(1).toObject().value(u"message"_s).toString(), u"at the cut-off"_s);
        // An event without a payload leaves the key out instead of sending an empty text.
        QVERIFY(!events.at(1).toObject().contains(u"payloadJSON"_s));

        const QJsonArray tail = body.value(u"jsonlTail"_s).toArray();
        QCOMPARE(tail.size(), 5);
        QVERIFY(tail.first().toString().contains(u"first kept"_s));
        // The order is first kept, no time, bad time, not JSON, last kept, so index 3 is the
        // broken line in its original place and with its text unchanged.
        QCOMPARE(tail.at(3).toString(), u"not json at all"_s);
        QVERIFY(tail.last().toString().contains(u"last kept"_s));

        QCOMPARE(body.value(u"window"_s).toObject().value(u"minutes"_s).toInt(), 15);
        QCOMPARE(body.value(u"app"_s).toObject().value(u"bundleID"_s).toString(), u"app.nolvar.Nolvar"_s);

        const QJsonObject logged = lastJournalLine();
        QCOMPARE(logged.value(u"kind"_s).toString(), u"bug.report"_s);
        // The message shows only the first eight characters of the report id from the reply, while
        // the payload below carries it in full.
        QCOMPARE(logged.value(u"msg"_s).toString(), u"Bug report sent (5F1C2A3B · stored yes)"_s);
        const QJsonObject payload = logged.value(u"payload"_s).toObject();
        QCOMPARE(payload.value(u"report_id"_s).toString(), u"5F1C2A3B-9D"_s);
        QCOMPARE(payload.value(u"event_count"_s).toInt(), 2);
        QCOMPARE(payload.value(u"jsonl_tail_lines"_s).toInt(), 5);
        QCOMPARE(payload.value(u"window_minutes"_s).toInt(), 15);
        QCOMPARE(payload.value(u"trimmed"_s).toBool(), false);
        // Compared with the body the backend received, so the logged size must be that of the
        // bytes sent and not an estimate.
        QCOMPARE(payload.value(u"encoded_bytes"_s).toInteger(), h->backend.requests().last().body.size());
    }

    void anEmptyWindowSendsTheSyntheticEvent()
    {
        // One minute too old, so the store is not empty but the window is.
        plant(cutoff().addSecs(-60), u"paste"_s, u"too old"_s);
        auto report = service();
        const QJsonArray events = sendAndReadBody(*report).value(u"events"_s).toArray();
        QCOMPARE(events.size(), 1);
        const QJsonObject event = events.first().toObject();
        QCOMPARE(event.value(u"kind"_s).toString(), u"bug.report"_s);
        QCOMPARE(event.value(u"message"_s).toString(),
                 u"User submitted report with no local events in the last 15 minutes."_s);
        // The synthetic event has no host and no payload, and both keys are left out.
        QVERIFY(!event.contains(u"hostBundleID"_s) && !event.contains(u"payloadJSON"_s));
        // The synthetic event is included in the logged count, so an empty window is logged as 1.
        QCOMPARE(lastJournalLine().value(u"payload"_s).toObject().value(u"event_count"_s).toInt(), 1);
        // Two reports are independent.
        sendAndReadBody(*report);
        const auto sent = h->backend.requests("POST", kBugReport);
        QCOMPARE(sent.size(), 2);
        // The id compared here is the one in the request body, which must be new for each send.
        // The backend's canned reply repeats the same id and would prove nothing.
        QVERIFY(sent.at(0).json().value(u"reportId"_s) != sent.at(1).json().value(u"reportId"_s));
    }

    // Each secret is planted in several places, since it can be caught by the text before it, by
    // its key or by its own shape, and one route alone would miss some copies.
    void plantedSecretsLeaveNoTrace()
    {
        const QString email = u"Ana.Lopez@Example.org"_s;
        // Plain words with no pattern of their own, so they can only be recognised by what
        // surrounds them: the opening of the message or the name of the payload key.
        const QString transcript = u"meet me behind the old mill at nine"_s;
        const QString host = u"org.example.SecretChat"_s;
        const QString device = u"Jabra Evolve2 65"_s;
        const QString token = u"sk_live_9f8e7d6c5b4a3f2e"_s;
        const QDateTime at = cutoff().addSecs(60);
        plant(at, u"paste"_s, u"Pasted into chat: "_s + transcript + u" cc "_s + email, {}, host);
        plant(at.addSecs(1), u"transcribe"_s, u"Whisper local: "_s + transcript);
        // The token stands twice in a row after the word Bearer, so a rule that removed only the
        // first copy would leave the second behind.
        plant(at.addSecs(2), u"error"_s, u"Upload failed with Bearer "_s + token + token,
              QString::fromUtf8(BackendJson::encode(QJsonObject{{u"raw_transcript"_s, transcript},
                                                                {u"device_name"_s, device},
                                                                {u"note"_s, u"token "_s + token},
                                                                {u"frontmost_bundle_id"_s, host}})));
        // The journal gets three shapes: a pasted message, an entry whose device key is spelled
        // without the underscore, and a line cut off in the middle, which cannot be parsed and has
        // to be cleaned as plain text.
        writeJournal({journalLine(at, u"Pasted into chat: \""_s + transcript + u"\" by "_s + email, u"paste"_s),
                      QString::fromUtf8(BackendJson::encode(QJsonObject{
                          {u"host"_s, host},
                          {u"kind"_s, u"perf.step"_s},
                          {u"msg"_s, u"snapshot"_s},
                          {u"payload"_s, QJsonObject{{u"devicename"_s, device}, {u"note"_s, token}}},
                          {u"ts"_s, NetworkConfig::formatIso8601Fractional(at)}})),
                      u"cut {\"msg\": \"mail "_s + email + u" key "_s + token});
        // The device id and name also arrive through the readings, a route that passes through
        // neither the store nor the journal.
        m_readings.selectedInputUID = u"bluez_input.jabra"_s;
        m_readings.inputDevices = {{u"bluez_input.jabra"_s, device + u" Bluetooth"_s, true}};

        auto report = service();
        sendAndReadBody(*report);
        // The raw body is searched, not the parsed fields, so a leak under an unexpected key is
        // found too.
        const QString body = QString::fromUtf8(h->backend.requests("POST", kBugReport).last().body);
        // Shows that something was redacted. Without it, a body that had dropped the planted
        // entries altogether would pass the search below.
        QVERIFY(body.contains(u"[redacted]"_s));
        // The search ignores case, so a lowercased copy of the address or host counts as a leak.
        for (const QString &secret : {email, transcript, host, device, token, u"bluez_input.jabra"_s})
            QVERIFY2(!body.contains(secret, Qt::CaseInsensitive), qPrintable(secret));
        // The host is said to exist, never named.
        QVERIFY(body.contains(u"\"hostBundleID\":\"[redacted]\""_s));
    }

    void trimmingDropsJournalLinesBeforeEvents_data()
    {
        QTest::addColumn<qint64>("maxBodyBytes");
        QTest::addColumn<QList<int>>("eventSteps");
        QTest::addColumn<qint64>("failsAbove");
        const QList<int> lineSteps{180, 90, 45, 22, 11, 5, 2, 1, 0};
        // An event is cut to at most 2000 characters of message and 6000 of payload, about 8 KB.
        // 240 of them come to roughly 1.9 MB, over the limit, while 120 take about half that and
        // fit.
        QTest::newRow("fits with half the events") << qint64(1'500'000) << QList<int>{120} << qint64(0);
        // Halving rounds down: 120, 60, 30, 15, 7, 3, 1. Three events are still around 24 KB, so
        // only a single one fits in 15,000 bytes.
        QTest::newRow("down to one event") << qint64(15'000) << QList<int>{120, 60, 30, 15, 7, 3, 1} << qint64(0);
        // One event alone is larger than 5,000 bytes, so there is nothing left to cut and the
        // report has to fail.
        QTest::newRow("one event too large") << qint64(5'000) << QList<int>{120, 60, 30, 15, 7, 3, 1} << qint64(5'000);
    }
    void trimmingDropsJournalLinesBeforeEvents()
    {
        QFETCH(qint64, maxBodyBytes);
        QFETCH(QList<int>, eventSteps);
        QFETCH(qint64, failsAbove);

        // 240 events of a full message and payload, and an inflated journal of 200 long lines.
        const QDateTime from = cutoff();
        // Longer than the 6000 characters a payload may keep, so the cut is exercised as well.
        const QString payload = QString::fromUtf8(BackendJson::encode(QJsonObject{{u"note"_s, filler(7000)}}));
        for (int i = 0; i < 240; ++i)
            plant(from.addSecs(1 + i), u"capture.end"_s, u"#"_s + QString::number(i) + u' ' + filler(2500), payload);
        QStringList lines;
        // More than the 180 lines the first attempt takes, so the line limit matters from the
        // start.
        for (int i = 0; i < 200; ++i)
            lines.append(journalLine(from.addSecs(1 + i), filler(1800)));
        writeJournal(lines);

        BugReportLimits limits;
        limits.maxBodyBytes = maxBodyBytes;
        auto report = service(limits);
        // Pairs of event limit and line limit, in the order they must be tried. All nine line
        // steps run with the full 240 events before any event is given up. The first row therefore
        // expects ten attempts, from (240,180) to (240,0) and then (120,0).
        QList<std::pair<int, int>> expected;
        for (const int lineLimit : {180, 90, 45, 22, 11, 5, 2, 1, 0})
            expected.append({240, lineLimit});
        for (const int eventLimit : eventSteps)
            expected.append({eventLimit, 0});

        // The failing row ends here, because there is no prepared report to inspect.
        if (failsAbove > 0) {
            auto probe = TaskProbe<DebugBugReportResponse>::start(report->sendRecentReport());
            QTRY_VERIFY(probe->finished());
            const auto error = probe->errorAs<BugReportError>();
            QVERIFY(error);
            QCOMPARE(error->kind(), BugReportError::Kind::bodyTooLarge);
            // The error carries the size that was still too large, so it must lie above the limit.
            QVERIFY(error->bytes() > failsAbove);
            QCOMPARE(error->errorDescription(), u"Bug report is still too large after trimming ("_s
                                                    + QString::number(error->bytes()) + u" bytes)."_s);
            // The size is checked before the upload, so the backend must not have seen a request.
            QCOMPARE(h->backend.count("POST", kBugReport), 0);
            return;
        }

        // Prepared with the same clock time and cut-off a send would use, to reveal the attempts.
        // The real send follows further down.
        const BugReportService::PreparedReport prepared = report->preparedReport(h->clock.now(), from);
        QString seen;
        for (const auto &[e, t] : prepared.attempts)
            seen += u"(%1,%2)"_s.arg(e).arg(t);
        QVERIFY2(prepared.attempts == expected, qPrintable(seen));
        QVERIFY(prepared.body.size() <= maxBodyBytes);
        QVERIFY(prepared.trimmed);
        // The newest events are the ones kept.
        const QJsonArray events = BackendJson::parse(prepared.body).toObject().value(u"events"_s).toArray();
        QCOMPARE(events.size(), eventSteps.last());
        // Event 239 was planted with the latest time. Finding it first shows that trimming removes
        // from the old end.
        QVERIFY(events.first().toObject().value(u"message"_s).toString().startsWith(u"#239 "_s));
        QVERIFY(events.first().toObject().value(u"payloadJSON"_s).toString().size() <= 6000);
        // The planted message has over 2500 characters including its number, so a size of exactly
        // 2000 proves the cut.
        QCOMPARE(events.first().toObject().value(u"message"_s).toString().size(), 2000);

        sendAndReadBody(*report);
        QCOMPARE(h->backend.count("POST", kBugReport), 1);
        QVERIFY(h->backend.requests().last().body.size() <= maxBodyBytes);
        QCOMPARE(lastJournalLine().value(u"payload"_s).toObject().value(u"trimmed"_s).toBool(), true);
    }

    void theJournalTail()
    {
        const QDateTime from = cutoff();
        // A small file is read whole, its first line included; only lines of the window stay.
        QStringList lines;
        for (int i = 0; i < 250; ++i)
            lines.append(journalLine(from.addSecs(i - 20), u"line "_s + QString::number(i)));
        writeJournal(lines);
        QStringList tail = BugReportService::jsonlTail(journalPath(), from, 360'000, 180, 3000);
        QCOMPARE(tail.size(), 180);
        QVERIFY(tail.first().contains(u"\"line 70\""_s));
        QVERIFY(tail.last().contains(u"\"line 249\""_s));
        writeJournal(lines.first(3));
        // The three lines lie 20 to 18 seconds before the usual cut-off, so it is moved back a
        // minute to let them in.
        tail = BugReportService::jsonlTail(journalPath(), from.addSecs(-60), 360'000, 180, 3000);
        QCOMPARE(tail.size(), 3);
        QVERIFY(tail.first().contains(u"\"line 0\""_s));

        // Read from the middle of a line: that line is dropped.
        const qint64 size = QFileInfo(journalPath()).size();
        tail = BugReportService::jsonlTail(journalPath(), from.addSecs(-60), size - 5, 180, 3000);
        QCOMPARE(tail.size(), 2);
        QVERIFY(tail.first().contains(u"\"line 1\""_s));

        // Cut to the line limit; a missing file gives nothing.
        tail = BugReportService::jsonlTail(journalPath(), from.addSecs(-60), 360'000, 180, 40);
        // Here the limit is 40 characters, and a longer line is shortened, not dropped.
        QCOMPARE(tail.first().size(), 40);
        QVERIFY(BugReportService::jsonlTail(m_dir.filePath(u"missing.jsonl"_s), from, 360'000, 180, 3000).isEmpty());
    }

    void storedPayloadTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sent");
        QTest::newRow("empty") << QString() << u"<none>"_s;
        // Redaction reaches into an object nested in an array, and a harmless number passes
        // unchanged.
        QTest::newRow("object, keys sorted") << uR"({"z":1,"raw_transcript":"hello there","a":[{"email":"x@y.io"}]})"_s
                                             << uR"({"a":[{"email":"[redacted]"}],"raw_transcript":"[redacted]","z":1})"_s;
        // Text that is not JSON is still sent, with only the address replaced.
        QTest::newRow("not json") << u"note for ana@example.com"_s << u"note for [redacted-email]"_s;
    }
    void storedPayloadTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, sent);
        // The placeholder makes a missing result visible in the comparison, so an absent payload
        // cannot be mistaken for an empty text.
        QCOMPARE(BugReportService::sanitizedPayloadJSON(stored, 6000).value_or(u"<none>"_s), sent);
        // 4000 copies of two characters make 8000, which must be cut to exactly the limit.
        QCOMPARE(BugReportService::sanitizedPayloadJSON(u"x "_s.repeated(4000), 6000)->size(), 6000);
    }
};

QTEST_GUILESS_MAIN(TestBugReportService)
#include "tst_bug_report_service.moc"
