// What the heads-up display shows and does, over scripted always-on and listening-mode services,
// a scripted /proc reading, the real debug log with its journal and a bug report sent to the
// loopback backend.
#include "AppState/AppState.h"
#include "Core/SettingsStore.h"
#include "DesignSystem/Theme.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Dictation/Overlays/GeekHUDModel.h"
#include "Dictation/Overlays/OverlaySettings.h"
#include "Health/BlockReason.h"
#include "Health/GlobalListenMode.h"
#include "Models/DebugEvent.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Voice/Diagnostics/BugReportService.h"
#include "Voice/Shared/PipelineSettings.h"
#include "HudPalette.h"

#include "support/BackendHarness.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingLoggedEventReporter.h"
#include "support/ScriptedContinuousCoordinator.h"
#include "support/ScriptedListeningModes.h"
#include "support/ScriptedProcessMetricsProbe.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString kBugReport = u"/v2/bug-report"_s;

// Column types for the data tables below: they name the situation a row sets up, and the test
// function turns it into calls on the scripted services.
enum class Readiness { ready, warming, failed };
enum class Warning { none, failed, blocked, voiceprint, voiceprintInWakeMode, pipeline };

// What a user without a speaker model reads: which files, and the folder they go in.
QString speakerModelAdvice()
{
    // The folder is asked from the platform at run time, so the expected text fits whichever home
    // directory the test runs under.
    return u"No speaker model is installed, so your voice cannot be told from others. Place a speaker model "
           u"(ecapa_tdnn.onnx or wespeaker.onnx) in "_s
        + QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nolvar/models."_s;
}
}

// The fixture is built anew by init() and taken down by cleanup() around every test function and
// every data row. The plain members are knobs and counters: the callbacks given to the model read
// or raise them at the time of the call, so a test can change them while the model is alive.
class TestGeekHUDModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<BackendHarness> h;
    // One directory serves the whole run, so the settings file in it outlives a single test.
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ModelContainer> m_store;
    RecordingLoggedEventReporter m_crash;
    std::unique_ptr<DebugLogService> m_debugLog;
    std::unique_ptr<BugReportService> m_reports;
    RecordingEventLog m_log;
    std::unique_ptr<AppState> m_appState;
    std::unique_ptr<ScriptedContinuousCoordinator> m_continuous;
    std::unique_ptr<ScriptedListeningModes> m_modes;
    ScriptedProcessMetricsProbe m_metrics;
    int m_retries = 0;
    // The action decoded from the event last handed to the retry callback; empty until a retry has
    // run in this test.
    std::optional<DebugEvent::RetryAction> m_retried;
    int m_resets = 0;
    qint64 m_archiveBytes = 0;
    int m_archiveReads = 0;
    bool m_enrolled = true;
    bool m_speakerModel = true;
    // Declared last and therefore destroyed first, since it is built over references to the
    // members above.
    std::unique_ptr<GeekHUDModel> m_model;

    void build()
    {
        // The callbacks fill the Actions aggregate by position, so their order, the two empty
        // entries and the nullopt matter: leaving one out would shift those behind it.
        m_model = std::make_unique<GeekHUDModel>(
            *m_appState, *m_continuous, *m_modes, *m_settings, m_metrics, *m_debugLog, h->clock, m_log,
            GeekHUDModel::Actions{[] { return u"org.gnome.TextEditor"_s; },
                                  [this](const DebugEvent &event) -> QCoro::Task<> {
                                      // The count and the action are taken before the coroutine
                                      // suspends, so a test can read them as soon as retry()
                                      // returns, and the event is not touched after the wait. The
                                      // sleep runs on the test clock and holds the retry open
                                      // until a test advances it by 1000 ms.
                                      ++m_retries;
                                      m_retried = event.retryAction();
                                      co_await sleepFor(h->clock, 1000);
                                  },
                                  [this] { return m_reports->sendRecentReport(); },
                                  [] { return 0; },
                                  [this] { ++m_resets; },
                                  [this] {
                                      ++m_archiveReads;
                                      return m_archiveBytes;
                                  },
                                  [this] { return m_enrolled; },
                                  {},
                                  {},
                                  std::nullopt,
                                  [this] { return m_speakerModel; }});
    }
    // A backend cost written to the journal, as a finished request logs it.
    void logCost(double dollars)
    {
        // The cost travels in the payload under the key the scan adds up.
        m_debugLog->log(EventKind::transcribe, u"transcribed"_s, {}, {{u"estimated_cost_usd"_s, dollars}});
        // Without this wait a scan started next could read the journal before the line is in it.
        m_debugLog->journal()->waitUntilIdle();
    }
    // Lets a running scan finish and its result arrive, also one already cancelled.
    [[nodiscard]] bool costSettled()
    {
        // The draining stands in front of the check, so the pool is emptied and its result
        // delivered at least once even when the flag is already false. That is the case after a
        // cancelled scan, whose late result must have had its chance to do harm before a test
        // looks at the cost.
        return QTest::qWaitFor(
            [&] {
                QThreadPool::globalInstance()->waitForDone();
                // The worker's result comes back through the event loop, so waiting for the pool
                // alone would not bring it to the model.
                QCoreApplication::processEvents();
                return !m_model->costRefreshRunning();
            },
            10000);
    }
    // Puts an event straight into the database, with the id and time the test chose, instead of
    // going through the debug log. A failed save marks the test as failed but leaves only this
    // helper, as QVERIFY returns from the function it stands in.
    void store(const std::shared_ptr<DebugEvent> &event)
    {
        ModelContext &context = m_store->mainContext();
        context.insert(event);
        QVERIFY(context.save());
    }

private Q_SLOTS:
    // The services are created in order of need: the harness gives the clock and the client, the
    // store and settings feed the debug log, the debug log feeds the bug reports, and the model
    // comes last.
    void init()
    {
        h = std::make_unique<BackendHarness>();
        QVERIFY(h->start());
        h->tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"settings.conf"_s));
        // The settings file is shared by all tests, so a layout or listening mode set by an
        // earlier one would otherwise still apply here.
        m_settings->remove(OverlaySettings::geekHUDCompact.name());
        m_settings->remove(OverlaySettings::geekHUDDevMode.name());
        m_settings->remove(GlobalListenMode::setting.name());
        // A store in memory starts empty, so the feed shows just the events of the current test.
        m_store = ModelContainer::openInMemory();
        QVERIFY(m_store);
        // The number lives across tests and gives each its own journal: journal-1.jsonl,
        // journal-2.jsonl and so on. With a shared file, costs logged by one test would be added
        // to the sum in another.
        static int run = 0;
        m_debugLog = std::make_unique<DebugLogService>(
            *m_store, h->clock, *m_settings,
            std::make_unique<EventJournal>(*m_settings, h->clock, m_dir.filePath(u"journal-%1.jsonl"_s.arg(++run))),
            m_crash);
        m_reports = std::make_unique<BugReportService>(*h->client, *m_debugLog, h->clock,
                                                       [] { return BugReportReadings{}; });
        m_appState = std::make_unique<AppState>();
        m_appState->setDictationReadiness(DictationReadiness::ready());
        m_continuous = std::make_unique<ScriptedContinuousCoordinator>();
        m_modes = std::make_unique<ScriptedListeningModes>();
        // The probe outlives the single test. Starting at zero gives the CPU steps a known base
        // for their first difference.
        m_metrics.cpuSeconds = 0.0;
        m_retries = 0;
        m_retried.reset();
        m_resets = 0;
        m_archiveBytes = 0;
        m_archiveReads = 0;
        m_enrolled = true;
        m_speakerModel = true;
        // The model is made once every knob has its starting value, as it may read them while it
        // is being built.
        build();
    }
    void cleanup()
    {
        // Users go before what they use: the model refers to the debug log, the reports to the
        // client and the debug log, and the debug log to the store. The harness is last because
        // its clock is used by all of them. The scripted services stay until init() replaces them,
        // when no model refers to them any more.
        m_model.reset();
        m_reports.reset();
        m_debugLog.reset();
        m_store.reset();
        h.reset();
    }

    // The rows follow the order of precedence: engine failure, warming, own window in front,
    // headset, stitching, then the dictation phase, and at idle whether ambient listening is on.
    // Several rows switch on lower conditions as well to show that they lose.
    void stateWord_data()
    {
        QTest::addColumn<Readiness>("readiness");
        QTest::addColumn<bool>("warming");
        QTest::addColumn<bool>("headset");
        QTest::addColumn<int>("pending");
        QTest::addColumn<DictationPhase::Kind>("phase");
        QTest::addColumn<bool>("ambient");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("selfWindow");
        using K = DictationPhase::Kind;
        // The word is made from the failure's own message, "engine stopped", in capitals.
        QTest::newRow("failed wins over warming") << Readiness::failed << true << false << 0 << K::idle << false
                                                  << u"FAILED · ENGINE STOPPED"_s << Theme::pink() << false;
        // A headset, a pending piece and a listening phase are all present too, and warming still
        // decides both the word and the colour.
        QTest::newRow("warming") << Readiness::warming << true << true << 1 << K::listening << false << u"WARMING…"_s
                                 << amber << false;
        QTest::newRow("warming wins over Nolvar in front") << Readiness::warming << true << false << 0 << K::idle
                                                           << false << u"WARMING…"_s << amber << true;
        // Nolvar's own window in front holds always-on, whatever else is going on.
        QTest::newRow("Nolvar in front") << Readiness::ready << false << true << 1 << K::listening << true
                                         << u"PAUSED · IN NOLVAR"_s << Theme::fg3() << true;
        // With a headset the word stays the same and the phase shows in the colour alone: grey at
        // idle here, pink while listening in the next row.
        QTest::newRow("headset, idle") << Readiness::ready << false << true << 0 << K::idle << true
                                       << u"HEADSET · SAFE MIC"_s << Theme::fg3() << false;
        QTest::newRow("headset, listening") << Readiness::ready << false << true << 0 << K::listening << false
                                            << u"HEADSET · SAFE MIC"_s << Theme::pink() << false;
        // The pending count separates this row from "polishing": both are in the processing phase,
        // with 1 piece waiting here and 0 there.
        QTest::newRow("stitching") << Readiness::ready << false << false << 1 << K::processing << false
                                   << u"STITCHING"_s << Theme::cyan() << false;
        QTest::newRow("listening") << Readiness::ready << false << false << 0 << K::listening << false
                                   << u"LISTENING"_s << Theme::pink() << false;
        QTest::newRow("polishing") << Readiness::ready << false << false << 0 << K::processing << false
                                   << u"POLISHING"_s << Theme::cyan() << false;
        QTest::newRow("done") << Readiness::ready << false << false << 0 << K::result << false << u"DONE"_s
                              << Theme::purple() << false;
        QTest::newRow("failed phase") << Readiness::ready << false << false << 0 << K::error << false << u"FAILED"_s
                                      << Theme::pink() << false;
        // This row and "off" differ in ambient listening alone; both are idle and grey.
        QTest::newRow("ready") << Readiness::ready << false << false << 0 << K::idle << true << u"READY"_s
                               << Theme::fg3() << false;
        QTest::newRow("off") << Readiness::ready << false << false << 0 << K::idle << false << u"OFF"_s
                             << Theme::fg3() << false;
    }
    void stateWord()
    {
        QFETCH(Readiness, readiness);
        QFETCH(bool, warming);
        QFETCH(bool, headset);
        QFETCH(int, pending);
        QFETCH(DictationPhase::Kind, phase);
        QFETCH(bool, ambient);
        QFETCH(bool, selfWindow);
        m_continuous->pausedForSelfWindow = selfWindow;
        // The failed value is the only one that changes the app state. The warming rows keep the
        // ready state from init() and get their word from the warming flag of the always-on
        // service.
        if (readiness == Readiness::failed)
            m_appState->setDictationReadiness(DictationReadiness::failed(u"engine"_s, u"engine stopped"_s, true));
        m_continuous->warming = warming;
        m_modes->suspended = headset;
        m_continuous->counts.pendingInBuffer = pending;
        m_appState->setAmbientListening(ambient);
        switch (phase) {
        case DictationPhase::Kind::listening:
            m_appState->setDictationPhase(DictationPhase::listening(0, 0));
            break;
        case DictationPhase::Kind::processing:
            m_appState->setDictationPhase(DictationPhase::processing());
            break;
        case DictationPhase::Kind::result:
            m_appState->setDictationPhase(DictationPhase::result(u"a"_s, u"A"_s));
            break;
        case DictationPhase::Kind::error:
            m_appState->setDictationPhase(DictationPhase::error(u"x"_s));
            break;
        // Nothing to set: the app state is new for each row and has not left idle.
        case DictationPhase::Kind::idle:
            break;
        }
        // The clock is not advanced between the changes and these reads, so the word has to follow
        // its sources without a tick. QTEST fetches the expected column itself, which is why label
        // and colour are not fetched above.
        QTEST(m_model->stateLabel(), "label");
        QTEST(m_model->stateColor(), "colour");
    }

    // Green only while hands-free listens in a listening mode; keyboard and paused are grey.
    void modeBadge()
    {
        // The scripted mode and the stored setting are two separate sources, so both are set to
        // always-on.
        m_modes->mode = AlwaysListenMode::AlwaysOn;
        m_settings->set(GlobalListenMode::setting, u"always_on"_s);
        QCOMPARE(m_model->modeText(), u"ALWAYS"_s);
        QCOMPARE(m_model->modeColor(), green);
        // The service still says always-on here; changing the setting alone is enough to turn the
        // badge to the keyboard and grey.
        m_settings->set(GlobalListenMode::setting, u"keyboard"_s);
        QCOMPARE(m_model->modeText(), u"KEY"_s);
        QCOMPARE(m_model->modeColor(), Theme::fg3());
        m_settings->set(GlobalListenMode::setting, u"wake_word"_s);
        // Hands-free is on at the start, so the toggle asks for false. The badge then reads OFF
        // although the setting still names the wake word.
        m_model->togglePower();
        QCOMPARE(m_modes->calls, QStringList{u"toggleHandsFree:false"_s});
        QCOMPARE(m_model->modeText(), u"OFF"_s);
        QCOMPARE(m_model->modeColor(), Theme::fg3());
    }

    // Compact wins over the developer setting; the expand button writes the setting before it
    // says so, once.
    void layoutFollowsTheSettings()
    {
        QSignalSpy layouts(m_model.get(), &GeekHUDModel::layoutChanged);
        QCOMPARE(m_model->layout(), u"user"_s);
        m_settings->set(OverlaySettings::geekHUDDevMode, true);
        QCOMPARE(m_model->layout(), u"developer"_s);
        QCOMPARE(m_model->counters().size(), 4);
        bool compactWhenSaid = false;
        // The slot runs during the emission, so it sees what the setting held at that very moment.
        // Reading the setting after toggleCompact() would give true in either order and prove
        // nothing.
        connect(m_model.get(), &GeekHUDModel::modeDidChange, this,
                [&] { compactWhenSaid = m_settings->get(OverlaySettings::geekHUDCompact); });
        QSignalSpy said(m_model.get(), &GeekHUDModel::modeDidChange);
        m_model->toggleCompact();
        QCOMPARE(said.size(), 1);
        QVERIFY(compactWhenSaid);
        QCOMPARE(m_model->layout(), u"compact"_s);
        // One change from user to developer and one from developer to compact. The developer
        // setting is still on, which shows that compact wins.
        QCOMPARE(layouts.size(), 2);
    }

    // CPU is the processor time used between two ticks over the time between them.
    void readoutsFollowProc()
    {
        m_settings->set(OverlaySettings::geekHUDDevMode, true);
        // The processor time is a running total, so each expected text comes from the difference
        // to the step before. With 1.5 seconds per tick, 0.2235 s is 14.9 %, then 0.3 s is 20 %,
        // 0.9765 s is 65.1 %, 3 s is 200 % and 0.75 s is 50 %.
        struct Step {
            double cpuSeconds;
            QString text;
            QColor colour;
        };
        // 14.9 %, 20 %, 65.1 %, two busy cores, then exactly 50 %.
        const QList<Step> steps{{0.2235, u"15%"_s, green}, {0.5235, u"20%"_s, amber}, {1.5, u"65%"_s, red},
                                {4.5, u"200%"_s, red}, {5.25, u"50%"_s, red}};
        for (const Step &step : steps) {
            m_metrics.cpuSeconds = step.cpuSeconds;
            h->clock.advance(GeekHUDModel::tickMs);
            QCOMPARE(m_model->cpuText(), step.text);
            // The boundaries belong to the higher band: exactly 20 % is already amber and exactly
            // 50 % already red. Values above 100 % are shown as they are, not capped.
            QCOMPARE(m_model->cpuColor(), step.colour);
        }
        QCOMPARE(m_model->memText(), u"100 MB"_s);
        // Compact drops the unit, and the text changes at once, without a tick.
        m_settings->set(OverlaySettings::geekHUDCompact, true);
        QCOMPARE(m_model->memText(), u"100"_s);
        // Both readings are now absent, as when /proc cannot be read. The model must then show
        // zero instead of keeping the last value.
        m_metrics.memory.reset();
        m_metrics.cpuSeconds.reset();
        m_continuous->inflight = 4;
        // The new readings reach the model with the tick.
        h->clock.advance(GeekHUDModel::tickMs);
        QCOMPARE(m_model->memoryMB(), 0.0);
        QCOMPARE(m_model->cpuPercent(), 0.0);
        QCOMPARE(m_model->tasksColor(), red);
        QCOMPARE(m_model->focusLabel(), u"org.gnome.TextEditor"_s);
    }

    // The feed shows the log newest first with paired openers; a second click while a retry runs
    // starts nothing.
    void retryRunsOnce()
    {
        // The times count back from the test clock, so the events are stored oldest first with one
        // second between them. Newest first gives end, polish failed, heard, begin; pairing then
        // lifts begin to the second place.
        const QDateTime now = h->clock.now();
        store(std::make_shared<DebugEvent>(QUuid::createUuid(), now.addSecs(-3), u"capture.begin"_s, u"begin"_s,
                                           uR"({"session_id":"s"})"_s, u"a"_s));
        store(std::make_shared<DebugEvent>(QUuid::createUuid(), now.addSecs(-2), u"transcribe"_s, u"heard"_s,
                                           u"{}"_s, u"a"_s));
        auto failed = std::make_shared<DebugEvent>(QUuid::createUuid(), now.addSecs(-1), u"polish"_s, u"polish failed"_s,
                                                   u"{}"_s, u"a"_s, uR"({"retry_action":"polish","transcript":"hi"})"_s);
        store(failed);
        store(std::make_shared<DebugEvent>(QUuid::createUuid(), now, u"capture.end"_s, u"end"_s,
                                           uR"({"session_id":"s"})"_s, u"a"_s));
        // No tick runs between this switch and the reading of the rows, so the feed has to be
        // filled without waiting for the clock.
        m_settings->set(OverlaySettings::geekHUDDevMode, true);
        QStringList messages;
        for (const auto &row : m_model->rows())
            messages.append(row.message);
        QCOMPARE(messages, (QStringList{u"end"_s, u"begin"_s, u"polish failed"_s, u"heard"_s}));

        // The retry call takes the id as text without braces, while isRetrying() takes the QUuid
        // itself.
        const QString id = failed->id().toString(QUuid::WithoutBraces);
        m_model->retry(id);
        // The first retry is asleep on the test clock at this point, so the second call finds it
        // running and the count stays at 1.
        m_model->retry(id);
        QCOMPARE(m_retries, 1);
        QVERIFY(m_model->isRetrying(failed->id()));
        // Advancing ends the sleep inside the callback; the wait after it lets the event loop
        // carry the end of the retry to the model.
        h->clock.advance(1000);
        QVERIFY(QTest::qWaitFor([&] { return !m_model->isRetrying(failed->id()); }, 10000));
        // Once the first run is over the same row can be retried again, so the guard lasts just as
        // long as the retry.
        m_model->retry(id);
        QCOMPARE(m_retries, 2);
        h->clock.advance(1000);
        // The second run is brought to its end here, so no retry is still asleep when cleanup()
        // destroys the model and the clock.
        QVERIFY(QTest::qWaitFor([&] { return !m_model->isRetrying(failed->id()); }, 10000));
    }

    // An utterance the owner-voice gate dropped offers its resend, and a click hands it to the
    // retry road.
    void droppedUtteranceCanBeSentAgain()
    {
        const QString audio = m_dir.filePath(u"kept-for-retry.wav"_s);
        QFile file(audio);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The recording is written before the event is stored, because a retry that names a
        // recording is offered while that file exists.
        file.write("RIFF");
        file.close();
        const QJsonObject retry{{u"retry_action"_s, u"bypass_speaker_gate"_s},
                                {u"audio_path"_s, audio},
                                {u"duration_ms"_s, 2000}};
        auto drop = std::make_shared<DebugEvent>(
            QUuid::createUuid(), h->clock.now(), u"gate.drop"_s, u"Speaker gate: combined 50%"_s, u"{}"_s, u"a"_s,
            QString::fromUtf8(QJsonDocument(retry).toJson(QJsonDocument::Compact)));
        store(drop);
        m_settings->set(OverlaySettings::geekHUDDevMode, true);
        QCOMPARE(m_model->rows().size(), 1);
        QVERIFY(m_model->rows().first().canRetry);
        m_model->retry(drop->id().toString(QUuid::WithoutBraces));
        // The optional is tested before it is dereferenced, and QVERIFY leaves the test on
        // failure, so the std::get below cannot throw for a different action.
        QVERIFY(m_retried && std::holds_alternative<DebugEvent::BypassSpeakerGateRetry>(*m_retried));
        // The payload holds a plain path; the decoded action gives it as a local file URL.
        QCOMPARE(std::get<DebugEvent::BypassSpeakerGateRetry>(*m_retried).audioURL, QUrl::fromLocalFile(audio));
        h->clock.advance(1000);
        QVERIFY(QTest::qWaitFor([&] { return !m_model->isRetrying(drop->id()); }, 10000));
    }

    // One report however often the button is pressed; its outcome replaces the sending line.
    void reportReachesTheBackend()
    {
        // The answer has to be in place before the report goes out.
        h->backend.setReply("POST", kBugReport,
                            LoopbackBackend::Reply::json(200, QJsonObject{{u"ok"_s, true},
                                                                          {u"reportId"_s, u"0123456789ab"_s},
                                                                          {u"stored"_s, true}}));
        m_model->sendBugReport();
        m_model->sendBugReport();
        // The sending line is there as soon as the call returns, before the event loop has run.
        QCOMPARE(m_model->reportStatus(), u"Sending 15 min report..."_s);
        QVERIFY(m_model->sendingReport());
        QVERIFY(QTest::qWaitFor([&] { return !m_model->sendingReport(); }, 20000));
        // The status shows the first eight characters of the report id, 0123456789ab becoming
        // 01234567, and turns the stored flag into yes.
        QCOMPARE(m_model->reportStatus(), u"Report sent 01234567 · stored yes"_s);
        // Counted after the report has finished, so a second request from the second press would
        // show here.
        QCOMPARE(h->backend.count("POST", kBugReport), 1);
    }

    // The journal is scanned at most once a minute, only where the cost can show, and a scan still
    // running when the developer layout is left writes nothing.
    void costIsScannedOnceAMinute()
    {
        logCost(0.0123);
        // More than a minute passes in the user layout, with many ticks, and still no scan starts:
        // the cost keeps its zero although the journal holds 0.0123.
        h->clock.advance(61'000);
        QVERIFY(!m_model->costRefreshRunning());
        QCOMPARE(m_model->costText(), u"$0.0000 / 24h"_s);

        // Entering the developer layout starts the scan itself; the clock stands still until the
        // cost is shown.
        m_settings->set(OverlaySettings::geekHUDDevMode, true);
        QVERIFY(costSettled());
        QCOMPARE(m_model->costText(), u"$0.0123 / 24h"_s);

        logCost(1.5);
        // At 59 seconds after the last scan the new 1.5 is in the journal but not in the figure.
        // Settling first makes sure that no scan is merely late.
        h->clock.advance(59'000);
        QVERIFY(costSettled());
        QCOMPARE(m_model->costText(), u"$0.0123 / 24h"_s);
        // One more tick takes the time past the minute, and the sum becomes 0.0123 + 1.5 = 1.5123.
        h->clock.advance(GeekHUDModel::tickMs);
        QVERIFY(costSettled());
        QCOMPARE(m_model->costText(), u"$1.5123 / 24h"_s);

        // A scan starts on the tick and the layout is left before it reports.
        logCost(1.0);
        h->clock.advance(GeekHUDModel::costRefreshMs);
        // The rest of the test needs a scan that is really under way; without this check, leaving
        // the layout might cancel nothing and the test would still pass.
        QVERIFY(m_model->costRefreshRunning());
        m_settings->set(OverlaySettings::geekHUDDevMode, false);
        // Gives the cancelled scan time to finish. Had it written its result, the text would read
        // 2.5123 instead of 1.5123.
        QVERIFY(costSettled());
        QCOMPARE(m_model->costText(), u"$1.5123 / 24h"_s);
        // Back within the minute: the cancelled scan still counts.
        m_settings->set(OverlaySettings::geekHUDDevMode, true);
        // No time has passed since the cancelled scan started, so its start still holds back the
        // next one and the old figure stays.
        QVERIFY(!m_model->costRefreshRunning());
        QCOMPARE(m_model->costUSD(), 1.5123);
    }

    // Units are decimal, and the number of decimals grows with the unit: none for KB, one for MB,
    // two for GB.
    void archiveSizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Zero is written as a word, not as a digit.
        QTest::newRow("empty") << qint64(0) << u"Zero KB"_s;
        // A size that is not zero shows at least 1 KB, so 120 bytes do not look like an empty
        // archive.
        QTest::newRow("a few bytes") << qint64(120) << u"1 KB"_s;
        // 48,600 / 1000 is 48.6, which rounds to 49; dividing by 1024 would give 47.
        QTest::newRow("kilobytes") << qint64(48'600) << u"49 KB"_s;
        QTest::newRow("megabytes") << qint64(1'500'000) << u"1.5 MB"_s;
        QTest::newRow("gigabytes") << qint64(2'340'000'000) << u"2.34 GB"_s;
    }
    void archiveSizeText()
    {
        QFETCH(qint64, bytes);
        QTEST(GeekHUDModel::archiveSizeText(bytes), "text");
    }

    // The developer layout measures the archive when it opens and on every third tick; the
    // others never do. Its switch is the setting the archive reads.
    void archiveIsMeasuredInTheDeveloperLayout()
    {
        h->clock.advance(6 * GeekHUDModel::tickMs);
        QCOMPARE(m_archiveReads, 0);
        // The size is set before the layout opens, as the measurement on opening is the one
        // checked next.
        m_archiveBytes = 1'500'000;
        m_settings->set(OverlaySettings::geekHUDDevMode, true);
        QCOMPARE(m_archiveReads, 1);
        QCOMPARE(m_model->archiveText(), u"1.5 MB"_s);
        h->clock.advance(6 * GeekHUDModel::tickMs);
        // One measurement on opening, then one each on the third and the sixth tick.
        QCOMPARE(m_archiveReads, 3);
        // The developer setting stays on, but compact wins the layout, so six more ticks add no
        // measurement.
        m_settings->set(OverlaySettings::geekHUDCompact, true);
        h->clock.advance(6 * GeekHUDModel::tickMs);
        QCOMPARE(m_archiveReads, 3);

        QSignalSpy keep(m_model.get(), &GeekHUDModel::keepDebugAudioChanged);
        QVERIFY(!m_model->keepDebugAudio());
        // The change goes through the setting and comes back as a single signal, so the switch and
        // the setting cannot drift apart.
        m_model->setKeepDebugAudio(true);
        QVERIFY(m_settings->get(PipelineSettings::keepDebugAudio));
        QVERIFY(m_model->keepDebugAudio());
        QCOMPARE(keep.size(), 1);
    }

    // The rows show the precedence: a failed service, then a blocker, then the speaker model or
    // voiceprint. The two voice warnings belong to always-on and stay away in the wake mode. An
    // empty title stands for no banner at all.
    void warningBanner_data()
    {
        QTest::addColumn<Warning>("warning");
        QTest::addColumn<bool>("alsoVoiceprint");
        QTest::addColumn<bool>("speakerModel");
        QTest::addColumn<QString>("title"); // empty: no banner
        QTest::addColumn<QString>("detail");
        QTest::newRow("nothing wrong") << Warning::none << false << true << QString() << QString();
        // The voiceprint is missing as well, yet the failure is shown, with the message of the
        // failed readiness as its detail.
        QTest::newRow("a service failed")
            << Warning::failed << true << true << u"Service failed"_s << u"engine stopped"_s;
        // The title is taken from shortLabel(), so the row follows the label should its wording
        // change.
        QTest::newRow("blocked wins over the voiceprint")
            << Warning::blocked << true << true << shortLabel(BlockReason::MicDenied)
            << u"Open Permissions to resolve this blocker."_s;
        QTest::newRow("voiceprint missing in always-on")
            << Warning::voiceprint << true << true << u"Voiceprint missing"_s
            << u"Re-enroll in Settings → Voice → Voice profile"_s;
        // Without a speaker model no voiceprint can be made: the banner names what is missing and
        // where it goes rather than asking for an enrolment that cannot succeed.
        QTest::newRow("no speaker model, never enrolled")
            << Warning::voiceprint << true << false << u"Speaker model missing"_s << speakerModelAdvice();
        // An enrolled user gets the same advice, so the missing model is reported whether or not a
        // voiceprint was made before.
        QTest::newRow("no speaker model, enrolled before")
            << Warning::voiceprint << false << false << u"Speaker model missing"_s << speakerModelAdvice();
        QTest::newRow("no speaker model in the wake mode")
            << Warning::voiceprintInWakeMode << true << false << QString() << QString();
        QTest::newRow("blocked wins over the speaker model")
            << Warning::blocked << true << false << shortLabel(BlockReason::MicDenied)
            << u"Open Permissions to resolve this blocker."_s;
        QTest::newRow("not in the wake mode")
            << Warning::voiceprintInWakeMode << true << true << QString() << QString();
        // Title and detail are those of the pipeline error, passed on unchanged.
        QTest::newRow("the always-on error")
            << Warning::pipeline << false << true << u"Mic input is too quiet (12%)"_s << u"Raise the input level."_s;
    }
    void warningBanner()
    {
        QFETCH(Warning, warning);
        QFETCH(bool, alsoVoiceprint);
        QFETCH(bool, speakerModel);
        QFETCH(QString, title);
        // Every case runs in always-on except the one named for the wake mode, so the voice
        // warnings would be able to show.
        m_modes->mode = warning == Warning::voiceprintInWakeMode ? AlwaysListenMode::WakeWord
                                                                 : AlwaysListenMode::AlwaysOn;
        // The column says that the voiceprint is missing, the callback answers whether it exists,
        // hence the negation.
        m_enrolled = !alsoVoiceprint;
        m_speakerModel = speakerModel;
        if (warning == Warning::failed)
            m_appState->setDictationReadiness(DictationReadiness::failed(u"engine"_s, u"engine stopped"_s, true));
        if (warning == Warning::blocked)
            m_appState->setDictationReadiness(
                DictationReadiness::unavailable(BlockReason::MicDenied));
        if (warning == Warning::pipeline)
            m_continuous->error = ContinuousPipelineError{u"Mic input is too quiet (12%)"_s,
                                                          u"Raise the input level."_s, h->clock.now(), {}};
        // The enrolment and speaker model knobs are plain values that announce nothing; the tick
        // makes the model ask for them again.
        h->clock.advance(GeekHUDModel::tickMs);
        const QVariantMap banner = m_model->banner();
        // Visibility is derived from the expected title. For a row without a banner the two checks
        // below then require title and detail to be empty too.
        QCOMPARE(banner.value(u"visible"_s).toBool(), !title.isEmpty());
        QCOMPARE(banner.value(u"title"_s).toString(), title);
        QTEST(banner.value(u"detail"_s).toString(), "detail");
    }

    // Dismissing clears the always-on error; a missing voiceprint stays hidden until it changes,
    // and shows again when it comes back.
    void dismissingTheBanner()
    {
        m_continuous->error = ContinuousPipelineError{u"Ambient mic failed"_s, u"Try again."_s, h->clock.now(), {}};
        QVERIFY(m_model->banner().value(u"visible"_s).toBool());
        // An always-on error belongs to the service, so dismissing it asks the service to clear
        // it, and the banner goes without a tick.
        m_model->dismissBanner();
        QVERIFY(m_continuous->calls.contains(u"clearLastError"_s));
        QVERIFY(!m_model->banner().value(u"visible"_s).toBool());

        m_modes->mode = AlwaysListenMode::AlwaysOn;
        m_enrolled = false;
        // The mode and the enrolment were changed without any signal, so what the spy catches
        // comes from the tick.
        QSignalSpy state(m_model.get(), &GeekHUDModel::stateChanged);
        h->clock.advance(GeekHUDModel::tickMs);
        QVERIFY(!state.isEmpty());
        QCOMPARE(m_model->banner().value(u"title"_s).toString(), u"Voiceprint missing"_s);
        m_model->dismissBanner();
        QVERIFY(!m_model->banner().value(u"visible"_s).toBool());
        // The voiceprint is still missing when it is read again, and the dismissal has to outlast
        // that.
        h->clock.advance(GeekHUDModel::tickMs);
        QVERIFY(!m_model->banner().value(u"visible"_s).toBool());

        m_enrolled = true;
        // A tick is needed while the voiceprint exists. If it went and came back between two
        // ticks, the model would see no change and the dismissed banner would stay hidden.
        h->clock.advance(GeekHUDModel::tickMs);
        m_enrolled = false;
        h->clock.advance(GeekHUDModel::tickMs);
        QCOMPARE(m_model->banner().value(u"title"_s).toString(), u"Voiceprint missing"_s);
    }

    // The reset is offered while always-on is engaged and hands the reset to the road at once.
    void engineReset()
    {
        QSignalSpy state(m_model.get(), &GeekHUDModel::stateChanged);
        QVERIFY(!m_model->engaged());
        m_continuous->setEngaged(true);
        QVERIFY(m_model->engaged());
        // Engaging is announced by the service itself, once and without a tick.
        QCOMPARE(state.size(), 1);
        m_model->resetEngine();
        // The count is read straight after the call, so the reset may not wait for a tick or the
        // event loop.
        QCOMPARE(m_resets, 1);
    }

    void failedReportIsShownAndLogged()
    {
        // The request succeeds with status 200 and ok, but the answer names no report id and no
        // stored flag. Such an incomplete answer has to end as a failed report.
        h->backend.setReply("POST", kBugReport, LoopbackBackend::Reply::json(200, QJsonObject{{u"ok"_s, true}}));
        m_model->sendBugReport();
        QVERIFY(QTest::qWaitFor([&] { return !m_model->sendingReport(); }, 20000));
        // On failure the status text is printed, which a plain QVERIFY would not show.
        QVERIFY2(m_model->reportStatus().startsWith(u"Report failed: "_s), qPrintable(m_model->reportStatus()));
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The log stores its events after a delay on the test clock. Advancing on each
                // try, not once before the wait, also covers an entry logged after the first
                // advance.
                h->clock.advance(DebugLogService::storeDelayMs);
                const auto events = m_debugLog->recent(5);
                return std::any_of(events.begin(), events.end(), [](const auto &event) {
                    return event->kind() == EventKind::error && event->message().startsWith(u"Bug report FAILED: "_s);
                });
            },
            10000));
    }
};

// Supplies a main() with a core application and no GUI, so the test needs no display. The moc file
// is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestGeekHUDModel)
#include "tst_geek_hud_model.moc"
