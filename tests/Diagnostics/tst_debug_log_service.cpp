/*
 * Follows events from the call to log() out to the journal file, the crash reporter, the didLog
 * signal and the store. init() builds a fresh log for each test around a clock moved by hand, an
 * in-memory store and a reporter that records what it is given. The reporter has the event when
 * log() returns; the signal waits for the event loop, the row for storeDelayMs on the clock, and
 * its save for a second storeDelayMs. Tests therefore step time with advance(), then read
 * journalContent() and savedCount(), which look at what was written and not at the log's own view.
 */
#include "Diagnostics/ApplicationsInSight.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "support/RecordingLoggedEventReporter.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using Kind = EventKind;

class TestDebugLogService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ModelContainer> m_store;
    RecordingLoggedEventReporter m_crash;
    // Declared last so that it is destroyed first: it is built with references to the clock, the
    // settings, the store and the reporter above, and must not outlive them.
    std::unique_ptr<DebugLogService> m_log;

    // The log writes to this path and journalContent() reads it back, so both have to take it from
    // here.
    [[nodiscard]] QString journalPath() const { return m_dir.filePath(u"nolvar-debug.jsonl"_s); }

    QByteArray journalContent()
    {
        // Lines may still be on their way to the file when log() returns. Without this wait the
        // line counts below would depend on timing.
        m_log->journal()->waitUntilIdle();
        QFile file(journalPath());
        // A file that cannot be opened reads as empty, so a check that something is absent from
        // the journal proves little unless the test also checks that lines are there.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the queued main-thread hand-over, then moves the clock.
    void advance(qint64 ms)
    {
        // A delay that begins in the hand-over has to begin at the time the event was logged. With
        // the clock moved first, a row logged at 0 and followed by advance(1200) would start its
        // wait at 1200 and arrive at 2400.
        QCoreApplication::processEvents();
        m_clock->advance(ms);
    }

    // Counts through a context of its own, so rows that the log has inserted but not yet saved do
    // not show. burstIsSavedOnce() relies on this when it expects 0 with two rows already
    // inserted.
    int savedCount()
    {
        auto other = m_store->makeContext();
        return other->fetchCount<DebugEvent>();
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and before each row of a data table, so no row
    // sees the events of the one before it.
    void init()
    {
        // The temporary directory lasts for the whole run. A journal left by the previous test
        // would add its lines to the counts, and old settings could change the defaults.
        QFile::remove(journalPath());
        QFile::remove(m_dir.filePath(u"settings.conf"_s));
        m_clock = std::make_unique<ManualClock>();
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"settings.conf"_s));
        m_store = ModelContainer::openInMemory();
        QVERIFY(m_store);
        // The reporter is a plain member that lives through all the tests, so its records have to
        // be emptied by hand, unlike the objects that are rebuilt here.
        m_crash.breadcrumbs.clear();
        m_crash.failures.clear();
        m_log = std::make_unique<DebugLogService>(*m_store, *m_clock, *m_settings,
                                                  std::make_unique<EventJournal>(*m_settings, *m_clock, journalPath()),
                                                  m_crash);
    }
    void cleanup()
    {
        // The log goes before the store it refers to. It also has to be gone before the next
        // init() replaces the clock and the settings, which it refers to as well.
        m_log.reset();
        m_store.reset();
    }

    void routingByKind_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("stored");

        // Walks the full list of kinds, so a newly added kind gets a row by itself and is expected
        // to be both live and stored unless it is named in the exceptions. The perf kinds are
        // neither, update and benchmark are stored but not live, and wakeWord is live but not
        // stored.
        for (const Kind kind : EventKinds::all()) {
            const bool perf = kind == Kind::perfCPU || kind == Kind::perfMemory || kind == Kind::perfStep;
            const bool live = !perf && kind != Kind::update && kind != Kind::benchmark;
            const bool stored = !perf && kind != Kind::wakeWord;
            QTest::newRow(EventKinds::rawValue(kind).toUtf8().constData()) << kind << live << stored;
        }
    }
    void routingByKind()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, live);
        QFETCH(bool, stored);

        QSignalSpy published(m_log.get(), &DebugLogService::didLog);
        m_log->log(kind, u"something happened"_s, {}, {{u"step"_s, u"routing_check"_s}});

        // The journal and the crash reporter take every kind; only errors become reports.
        QCOMPARE(journalContent().count('\n'), 1);
        // Checked before the event loop has run or the clock has moved: the breadcrumb is left by
        // the call to log() and does not wait for the hand-over.
        QCOMPARE(m_crash.breadcrumbs.size(), 1);
        QCOMPARE(m_crash.breadcrumbs.first().kindRaw, EventKinds::rawValue(kind));
        QCOMPARE(m_crash.failures.size(), kind == Kind::error ? 1 : 0);

        // One millisecond short of the delay. The event loop turns inside advance(), which is
        // enough for the signal, but no kind may have a row yet.
        advance(DebugLogService::storeDelayMs - 1);
        QCOMPARE(published.size(), live ? 1 : 0);
        QVERIFY(m_log->recent(10).isEmpty());

        advance(1);
        QCOMPARE(m_log->recent(10).size(), stored ? 1 : 0);
        // The first delay ended with the insertion; this second one lets the batched save run,
        // after which a separate context can count the row.
        advance(DebugLogService::storeDelayMs);
        QCOMPARE(savedCount(), stored ? 1 : 0);
        if (stored) {
            const auto row = m_log->recent(1).first();
            QCOMPARE(row->kind(), kind);
            // The row carries the time of logging, not of insertion. The clock has moved by (delay
            // - 1) + 1 + delay since then, which is two delays.
            QCOMPARE(row->createdAt(), m_clock->now().addMSecs(-2 * DebugLogService::storeDelayMs));
            QCOMPARE(row->payloadJSON(), u"{\"step\":\"routing_check\"}"_s);
        }
    }

    void burstIsSavedOnce()
    {
        QSignalSpy saves(m_store.get(), &ModelContainer::didSave);
        m_log->log(Kind::captureBegin, u"first"_s);
        advance(500);
        // The second insertion puts the save off. The first row alone would have been saved at
        // 1200 + 1200 = 2400 ms; with a second row logged at 500 the save falls at 500 + 1200 +
        // 1200 = 2900 ms.
        m_log->log(Kind::captureEnd, u"second"_s);
        // Inserted at 1.2 s and 1.7 s; one save 1.2 s after the second insertion.
        advance(2899 - 500);
        // The clock stands at 500 + 2399 = 2899 ms. Both rows are inserted by now, but the save is
        // still one millisecond away.
        QCOMPARE(saves.size(), 0);
        QCOMPARE(savedCount(), 0);
        advance(1);
        QCOMPARE(saves.size(), 1);
        QCOMPARE(savedCount(), 2);
        // A long quiet stretch shows that the put-off save has not left a second one behind.
        advance(10'000);
        QCOMPARE(saves.size(), 1);
    }

    // A log built before the store opens nothing: the store is asked for by the first row it
    // keeps, and every event logged until then is kept, in the order it was logged.
    void storeIsOpenedByTheFirstStoredRow()
    {
        // Declared before the log so that it outlives it: the log holds a reference into this
        // store once the callback has run.
        std::unique_ptr<ModelContainer> lateStore;
        int opened = 0;
        DebugLogService log(
            [&]() -> ModelContainer & {
                // The callback may be asked again, so it opens the store on the first call and
                // hands out the same one afterwards. The counter tells an opening apart from a
                // mere request.
                if (!lateStore) {
                    ++opened;
                    lateStore = ModelContainer::openInMemory();
                }
                return *lateStore;
            },
            *m_clock, *m_settings, nullptr, m_crash);
        const QStringList messages{u"first"_s, u"second"_s, u"third"_s};
        for (const QString &message : messages) {
            log.log(Kind::update, message);
            advance(10);
        }
        // The rows were logged at 0, 10 and 20 ms and the clock stands at 30 ms. All three have
        // been handed over, yet none is due, so the store must still be closed.
        QCOMPARE(opened, 0);

        // Moves the clock to 1230 ms, past the due times 1200, 1210 and 1220 ms, so all three rows
        // go in and share one opening.
        advance(DebugLogService::storeDelayMs);
        QCOMPARE(opened, 1);
        // Saves now instead of waiting for the second delay; the count through a new context at
        // the end needs the rows to be saved.
        log.flushPendingSaveNow();
        QStringList stored;
        const auto rows = log.recent(10);
        // recent() returns the newest row first, so the walk goes backwards to get the order of
        // logging.
        for (auto row = rows.crbegin(); row != rows.crend(); ++row)
            stored << (*row)->message();
        QCOMPARE(stored, messages);
        QCOMPARE(lateStore->makeContext()->fetchCount<DebugEvent>(), 3);
    }

    // At termination a row still waiting to be inserted is stored with the inserted ones: the
    // events of the last moment (a failed paste's, with what its retry needs) are not lost.
    void flushStoresWaitingRowsAndSavesAtOnce()
    {
        m_log->log(Kind::update, u"inserted"_s);
        advance(DebugLogService::storeDelayMs);
        m_log->log(Kind::update, u"still waiting"_s);
        // Hands the second row over without moving the clock, which leaves it waiting for its
        // insertion while the first one is inserted and waiting for its save.
        QCoreApplication::processEvents();
        m_log->flushPendingSaveNow();
        QCOMPARE(savedCount(), 2);
        // Neither the cancelled insertion nor the cancelled batched save runs again later.
        QSignalSpy saves(m_store.get(), &ModelContainer::didSave);
        // The flush happened at 1200 ms. Moving to 2400 ms reaches the moment at which both the
        // second row's insertion and the first row's save would have been due, so a timer left
        // running would show up here.
        advance(DebugLogService::storeDelayMs);
        QCOMPARE(saves.size(), 0);
        QCOMPARE(savedCount(), 2);
        QCOMPARE(m_log->recent(10).size(), 2);
    }

    void emptyPayloadAndHost()
    {
        QSignalSpy published(m_log.get(), &DebugLogService::didLog);
        m_log->log(Kind::gateDrop, u"too quiet"_s, u"org.gnome.TextEditor"_s);
        advance(DebugLogService::storeDelayMs);
        const auto row = m_log->recent(1).first();
        // An event without a payload is stored with an empty string, not with the text of an empty
        // JSON object.
        QCOMPARE(row->payloadJSON(), QString());
        // The row keeps the application; only the journal hides it.
        QCOMPARE(row->hostApplicationID(), u"org.gnome.TextEditor"_s);
        // The signal's first argument is a shared pointer to the event, wrapped in a QVariant by
        // the spy. This live copy keeps the application too.
        QCOMPARE(published.first().first().value<std::shared_ptr<const DebugEvent>>()->hostApplicationID(),
                 u"org.gnome.TextEditor"_s);
        QVERIFY(journalContent().contains("\"host\":\"[redacted]\""));
    }

    // What a diagnostics upload could carry names no application: not in the message, not under
    // the keys the steps use for the application in front. The row keeps its host for the
    // retries that read it.
    void applicationsStayOutOfTheJournal()
    {
        const QString editor = u"org.gnome.TextEditor"_s;
        // Mixes a full application ID with the short name "slack", and puts both under several
        // keys. The flag at the end has "frontmost" in its key but names nothing, so it has to
        // survive.
        m_log->log(Kind::captureBegin, u"Dictation recorder started (host=org.gnome.TextEditor)"_s, editor,
                   {{u"live_frontmost"_s, editor}, {u"snapshot_host"_s, editor}, {u"session_host"_s, u"slack"_s},
                    {u"context_host"_s, u"slack"_s}, {u"host_bundle"_s, editor},
                    {u"paste_frontmost_before"_s, editor}, {u"paste_frontmost_after"_s, u"slack"_s},
                    {u"frontmost_changed"_s, true}});
        // Here the name stands in the middle of a sentence with no "host=" before it. The event's
        // own host, passed as the third argument, tells which word to take out.
        m_log->log(Kind::error, u"retry.paste failed: target app org.gnome.TextEditor not foreground"_s, editor);
        advance(DebugLogService::storeDelayMs);
        m_log->finishJournalWrites();

        const QByteArray journal = journalContent();
        QCOMPARE(journal.count('\n'), 2);
        QVERIFY2(!journal.contains("TextEditor") && !journal.contains("slack"), journal.constData());
        QVERIFY(journal.contains("\"frontmost_changed\":true"));
        QCOMPARE(m_log->recent(1).first()->hostApplicationID(), editor);
    }

    // The user left the dictation's window before the text was ready: the line names the window
    // now in front under a key of its own. Neither application reaches an outlet, by any key or
    // in any sentence; the retry still knows where the text was going.
    void theWindowTheUserLeftForStaysOut()
    {
        const QString editor = u"org.gnome.TextEditor"_s;
        const QString terminal = u"kitty"_s;
        // Outlives the log, as the crash reporter's does in the application.
        static ApplicationsInSight inSight;
        // The second event below has neither a host nor a payload, so nothing in it marks "kitty"
        // as an application. The log has to know the name beforehand, which is why both are noted
        // and handed over before anything is logged.
        inSight.note(editor);
        inSight.note(terminal);
        m_log->cleanOfApplications(inSight);
        QSignalSpy published(m_log.get(), &DebugLogService::didLog);
        m_log->log(Kind::error, u"paste skipped: host "_s + editor + u" not foreground after polish"_s, editor,
                   {{u"mode"_s, u"hotkey"_s},
                    {u"actual_foreground"_s, terminal},
                    {u"note"_s, u"kitty came forward"_s},
                    {u"retry_action"_s, u"paste"_s},
                    {u"text"_s, u"see you at noon"_s},
                    {u"host"_s, editor},
                    {u"auto_enter"_s, false}});
        m_log->log(Kind::gateDrop, u"focus moved to kitty"_s);
        // One delay for the insertions and one for the save; the event loop also turns, so both
        // signals have been delivered.
        advance(2 * DebugLogService::storeDelayMs);

        const auto leaks = [&](const QString &text) {
            return text.contains(u"TextEditor"_s) || text.contains(terminal);
        };
        const QByteArray journal = journalContent();
        QCOMPARE(journal.count('\n'), 2);
        QVERIFY2(!leaks(QString::fromUtf8(journal)), journal.constData());
        // The key stays and its value is replaced, so a reader of the journal can still see that a
        // foreground window was recorded.
        QVERIFY(journal.contains("\"actual_foreground\":\"[redacted]\""));
        QCOMPARE(published.size(), 2);
        // Checks the message and the visible payload of each row. The host and the retry data are
        // left out on purpose, since they keep the editor's name for the retry.
        for (const auto &row : m_log->recent(10))
            QVERIFY2(!leaks(row->message()) && !leaks(row->payloadJSON()), qPrintable(row->payloadJSON()));
        QCOMPARE(m_crash.breadcrumbs.size(), 2);
        for (const auto &crumb : std::as_const(m_crash.breadcrumbs))
            QVERIFY2(!leaks(crumb.message
                            + QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(crumb.payload)).toJson())),
                     qPrintable(crumb.message));
        QCOMPARE(m_crash.failures.size(), 1);
        // This payload has no "step", so the signature is made from the message, which names the
        // editor. It has to be cleaned before the signature is built.
        QVERIFY2(!leaks(m_crash.failures.first().signature), qPrintable(m_crash.failures.first().signature));

        const auto rows = m_log->recent(10);
        // Looked up by kind because the newest row is the gateDrop event, which offers no retry.
        const auto skipped = std::find_if(rows.cbegin(), rows.cend(),
                                          [](const auto &row) { return row->kind() == Kind::error; });
        QVERIFY(skipped != rows.cend());
        const auto retry = (*skipped)->retryAction();
        QVERIFY(retry);
        QCOMPARE(std::get<DebugEvent::PasteRetry>(*retry).host, editor);
    }

    void dictatedTextStaysLocal_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariantMap>("payload");
        QTest::addColumn<int>("retryCase"); // index into DebugEvent::RetryAction, -1 for none

        // The table is filled once, before init() runs for its rows, and init() removes just the
        // journal and the settings. The file therefore stays in place while the rows are tested.
        const QString audio = m_dir.filePath(u"utterance.wav"_s);
        QFile file(audio);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
        file.close();

        // The text begins with a line break and ends with spaces, while the message quotes it
        // trimmed. Cleaning must recognise the trimmed form, and the retry must give back the
        // untrimmed one.
        QTest::newRow("failed paste") << Kind::paste << u"PASTE FAILED (focus lost): meet Anna at the harbour"_s
                                      << QVariantMap{{u"step"_s, u"paste_failed"_s},
                                                     {u"retry_action"_s, u"paste"_s},
                                                     {u"text"_s, u"\n meet Anna at the harbour  "_s},
                                                     {u"host"_s, u"org.gnome.Evolution"_s},
                                                     {u"auto_enter"_s, true}}
                                      << 2;
        QTest::newRow("failed transcription") << Kind::error << u"Transcription failed: \"meet Anna at the harbour\""_s
                                              << QVariantMap{{u"step"_s, u"transcribe_failed"_s},
                                                             {u"retry_action"_s, u"transcribe"_s},
                                                             {u"audio_path"_s, audio},
                                                             {u"duration_ms"_s, 2400},
                                                             {u"transcript"_s, u"meet Anna at the harbour"_s}}
                                              << 0;
        // Has no "retry_action", so the stored row must offer nothing even though its payload held
        // dictated text.
        QTest::newRow("no retry offered") << Kind::polish << u"Polished: \"meet Anna at the harbour\""_s
                                          << QVariantMap{{u"step"_s, u"polish_done"_s},
                                                         {u"polished"_s, u"meet Anna at the harbour"_s}}
                                          << -1;
    }
    void dictatedTextStaysLocal()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, message);
        QFETCH(QVariantMap, payload);
        QFETCH(int, retryCase);

        QSignalSpy published(m_log.get(), &DebugLogService::didLog);
        m_log->log(kind, message, u"org.gnome.Evolution"_s, payload);
        advance(2 * DebugLogService::storeDelayMs);

        // No outlet holds the dictated text, the audio path or the application named in the payload.
        const QByteArray secret = "Anna";
        const QByteArray journal = journalContent();
        // Guards the checks after it: an empty journal would contain none of the forbidden words
        // and pass them all.
        QVERIFY(!journal.isEmpty());
        QVERIFY2(!journal.contains(secret) && !journal.contains("Evolution") && !journal.contains("utterance"),
                 journal.constData());
        QCOMPARE(published.size(), 1);
        const auto live = published.first().first().value<std::shared_ptr<const DebugEvent>>();
        QVERIFY(!live->message().contains(u"Anna"_s));
        QVERIFY(!live->payloadJSON().contains(u"Anna"_s));
        // Retry data holds the raw text, so the copy sent to listeners goes without it and can
        // offer no retry. The stored row with the same ID is the one that can.
        QVERIFY(live->retryPayloadJSON().isEmpty());
        QVERIFY(!live->retryAction());
        for (const auto &crumb : std::as_const(m_crash.breadcrumbs)) {
            QVERIFY(!crumb.message.contains(u"Anna"_s));
            QVERIFY(!QJsonDocument(QJsonObject::fromVariantMap(crumb.payload)).toJson().contains(secret));
        }
        // Just the error row of the table creates a report; for the other kinds this loop has
        // nothing to go through.
        for (const auto &failure : std::as_const(m_crash.failures))
            QVERIFY(!QJsonDocument(QJsonObject::fromVariantMap(failure.extra)).toJson().contains(secret));

        // The stored row shows the cleaned payload and still offers the retry.
        const auto row = m_log->recent(1).first();
        QCOMPARE(row->id(), live->id());
        QVERIFY(!row->message().contains(u"Anna"_s));
        QVERIFY(!row->payloadJSON().contains(u"Anna"_s));
        const auto retry = row->retryAction();
        QCOMPARE(retry.has_value(), retryCase >= 0);
        if (!retry)
            return;
        // The index also decides which of the two blocks below runs: 0 is the transcription retry
        // and 2 the paste retry.
        QCOMPARE(int(retry->index()), retryCase);
        if (const auto *paste = std::get_if<DebugEvent::PasteRetry>(&*retry)) {
            QCOMPARE(paste->text, payload.value(u"text"_s).toString()); // pasted again exactly as dictated
            QCOMPARE(paste->host, u"org.gnome.Evolution"_s);
            QCOMPARE(paste->postAction, PostAction::enter);
        }
        if (const auto *transcribe = std::get_if<DebugEvent::TranscribeRetry>(&*retry)) {
            QCOMPARE(transcribe->audioURL.toLocalFile(), payload.value(u"audio_path"_s).toString());
            QCOMPARE(transcribe->durationMs, 2400);
        }
        // Only what a retry reads is kept beside the row.
        QVERIFY(!row->retryPayloadJSON().contains(u"step"_s));
    }

    void crashSignature_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariantMap>("payload");
        QTest::addColumn<QString>("signature");

        // A step names the failure by itself, so the message, with its number, plays no part in
        // the signature.
        QTest::newRow("step") << u"Upload failed 3 times"_s << QVariantMap{{u"step"_s, u"diagnostics_upload"_s}}
                              << u"debuglog.error|step:diagnostics_upload"_s;
        // Removes numeric characters such as the one-half sign as well as digits, and leaves the
        // spaces around them. "after 120 ms" becomes "after  ms", so failures that differ just in
        // their counts share a signature.
        QTest::newRow("no step: numbers removed")
            << u"Upload failed 3 times after 120 ms (\u00bd)"_s << QVariantMap{{u"status"_s, 500}}
            << u"debuglog.error|Upload failed  times after  ms ()"_s;
        // These digits take two UTF-16 units each. The text must be read by code point, because
        // neither half is a number when looked at alone.
        QTest::newRow("no step: numerals outside the basic plane removed")
            << u"Retry \U0001D7D9 of \U0001D7DB"_s << QVariantMap()
            << u"debuglog.error|Retry  of "_s;
        // An empty step counts as no step. The message has 40 * 3 + 1 = 121 characters; the first
        // 80 are 26 times "ab " and a last "ab", so the final "1" lies beyond the cut.
        QTest::newRow("empty step: first 80 characters") << u"ab "_s.repeated(40) + u"1"_s
                                                         << QVariantMap{{u"step"_s, u""_s}}
                                                         << u"debuglog.error|"_s + u"ab "_s.repeated(27).left(80);
    }
    void crashSignature()
    {
        QFETCH(QString, message);
        QFETCH(QVariantMap, payload);
        QFETCH(QString, signature);

        m_log->log(Kind::error, message, {}, payload);
        QCOMPARE(m_crash.failures.size(), 1);
        QCOMPARE(m_crash.failures.first().signature, signature);
        QCOMPARE(m_crash.failures.first().extra, payload);
    }

    void loggingFromAnotherThread()
    {
        QSignalSpy published(m_log.get(), &DebugLogService::didLog);
        std::unique_ptr<QThread> worker(QThread::create([this] {
            for (int i = 0; i < 20; ++i)
                m_log->log(Kind::voiceMatch, u"match %1"_s.arg(i));
        }));
        worker->start();
        // The main thread is blocked here and runs no events, so log() must be able to return
        // without waiting for it.
        QVERIFY(worker->wait(5000));
        QTRY_COMPARE(published.size(), 20);
        // The hand-over keeps the order of logging: the twentieth signal carries the twentieth
        // message.
        QCOMPARE(published.at(19).first().value<std::shared_ptr<const DebugEvent>>()->message(), u"match 19"_s);
        QCOMPARE(journalContent().count('\n'), 20);
    }

    void pruning()
    {
        // 1,200 rows from two days ago.
        ModelContext &context = m_store->mainContext();
        const QDateTime old = m_clock->now().addDays(-2);
        for (int i = 0; i < 1200; ++i)
            context.insert(std::make_shared<DebugEvent>(QUuid::createUuid(), old, u"paste"_s, u"old"_s, QString(), QString()));
        StoreError error;
        // The old rows bypass the log and are saved directly, so savedCount() sees 1200 before the
        // first event.
        QVERIFY2(context.save(&error), qPrintable(error.message));

        // Nothing is pruned during the first 300 s.
        m_log->log(Kind::update, u"early"_s);
        advance(299'000);
        m_log->log(Kind::update, u"still early"_s);
        advance(10'000);
        QCOMPARE(savedCount(), 1202);

        // The first event at or after 300 s prunes 500 rows, 1.2 s after it was stored.
        m_log->log(Kind::update, u"prunes"_s);
        // Logged at 309 s. The row goes in 1.2 s later and is saved another 1.2 s later; one
        // millisecond before that, neither the new row nor the pruning shows in the count.
        advance(DebugLogService::storeDelayMs + DebugLogService::storeDelayMs - 1);
        QCOMPARE(savedCount(), 1202);
        advance(1);
        // 1202 rows plus the new one, less 500, make 703.
        QCOMPARE(savedCount(), 703);

        // The next pass needs another stored event 300 s after that one.
        advance(200'000);
        m_log->log(Kind::update, u"too soon"_s);
        advance(10'000);
        QCOMPARE(savedCount(), 704);
        advance(100'000);
        m_log->log(Kind::update, u"prunes again"_s);
        advance(10'000);
        // The last pass was at 311.4 s and this event was logged at 621.4 s, so another 500 rows
        // go: 704 + 1 - 500 = 205. These are the 200 old rows left and the five logged here.
        QCOMPARE(savedCount(), 205);
    }

    void recentSinceIncludesTheBoundary()
    {
        m_log->log(Kind::update, u"a"_s);
        advance(1000);
        // Exactly the creation time of "b", which puts that row on the boundary; "a" is a full
        // second older.
        const QDateTime second = m_clock->now();
        m_log->log(Kind::update, u"b"_s);
        advance(1000);
        m_log->log(Kind::update, u"c"_s);
        advance(3000);

        const auto since = m_log->recent(second, 10);
        QCOMPARE(since.size(), 2);
        QCOMPARE(since.at(0)->message(), u"c"_s);
        QCOMPARE(since.at(1)->message(), u"b"_s);
        // The limit applies on top of the time bound: two rows qualify and one is returned.
        QCOMPARE(m_log->recent(second, 1).size(), 1);
        QCOMPARE(m_log->recent(2).last()->message(), u"b"_s);
    }

    void costEstimates_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<qint64>("inputTokens");
        QTest::addColumn<double>("polishCost");

        // The rows fit 2.8 characters to a token, rounded up: 28 give 10 and 29 give 11. Each
        // input token adds 0.000001 to the 0.00007 that empty strings already cost.
        QTest::newRow("28 characters") << u"a"_s.repeated(28) << QString() << qint64(10) << 0.00008;
        QTest::newRow("29 characters") << u"a"_s.repeated(29) << QString() << qint64(11) << 0.000081;
        // In double arithmetic 42 / 2.8 comes out slightly above 15, so a plain rounding up would
        // give 16. This row holds the estimate to 15.
        QTest::newRow("42 characters: exactly 15 tokens") << u"a"_s.repeated(42) << QString() << qint64(15) << 0.000085;
        QTest::newRow("empty") << QString() << QString() << qint64(0) << 0.00007;
        // Accented letters written with combining marks count once each.
        QTest::newRow("combining marks") << u"e\u0301"_s.repeated(28) << u"a"_s.repeated(3) << qint64(10) << 0.00009;
    }
    void costEstimates()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(qint64, inputTokens);
        QFETCH(double, polishCost);

        QCOMPARE(DebugLogService::estimateTokens(input), inputTokens);
        QVERIFY2(qAbs(DebugLogService::costForPolish(input, output) - polishCost) < 1e-12,
                 QByteArray::number(DebugLogService::costForPolish(input, output), 'g', 17).constData());
    }

    void transcribeCost_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("cost");
        QTest::newRow("a minute") << 60.0 << 0.003;
        QTest::newRow("negative") << -5.0 << 0.0;
        // NaN compares false with any number, so a test for negative seconds alone would let it
        // through. The check below also fails on a NaN cost, because NaN is not less than the
        // tolerance.
        QTest::newRow("not a number") << qQNaN() << 0.0;
        QTest::newRow("half a minute") << 30.0 << 0.0015;
    }
    void transcribeCost()
    {
        QFETCH(double, seconds);
        QFETCH(double, cost);
        QVERIFY(qAbs(DebugLogService::costForTranscribe(seconds) - cost) < 1e-12);
    }

    void perfConsoleSwitch()
    {
        QVERIFY(!m_log->perfConsoleLoggingEnabled());
        // The log is not rebuilt after this change, so it has to take the switch from the settings
        // object it was given rather than keep a copy from its construction.
        m_settings->setValue(u"nolvar.perf.consoleLoggingEnabled"_s, true);
        QVERIFY(m_log->perfConsoleLoggingEnabled());
    }
};

QTEST_GUILESS_MAIN(TestDebugLogService)
#include "tst_debug_log_service.moc"
