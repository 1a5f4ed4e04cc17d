/*
 * Runs callables that return, report an error or throw through the engine guard, and checks what
 * the caller gets back, whether the callback runs and what reaches the debug log. The log is
 * rebuilt around an in-memory store before every test function and data row. Its didLog signal
 * feeds a QSignalSpy, from which loggedPayloads() picks the error events and parses their JSON.
 * Reports cross to the log's thread and back, so the event loop has to run before the spy is read.
 */
#include "support/RecordingLoggedEventReporter.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Models/ModelContainer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{
// A subclass of its own shows that the guard names the type actually thrown, namespace included,
// and not the std::runtime_error it derives from.
struct TornDownRoute : std::runtime_error {
    TornDownRoute() : std::runtime_error("no input route") { }
};
}

class TestAudioEngineGuard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ManualClock m_clock;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ModelContainer> m_store;
    // This reporter, the clock and the stores are declared before the log built on them, so they
    // are destroyed after it.
    RecordingLoggedEventReporter m_crashReports;
    std::unique_ptr<DebugLogService> m_log;

    // The error events logged so far (they are published live).
    QList<QJsonObject> loggedPayloads(QSignalSpy &spy)
    {
        QCoreApplication::processEvents(); // the report is queued to the log's thread
        QCoreApplication::processEvents(); // and the log hands the event over on it
        QList<QJsonObject> payloads;
        for (const auto &arguments : std::as_const(spy)) {
            const auto event = arguments.first().value<std::shared_ptr<const DebugEvent>>();
            // Events of other kinds are skipped, so an empty result means no error was logged, not
            // that nothing was published.
            if (event->kind() == EventKind::error)
                payloads.append(QJsonDocument::fromJson(event->payloadJSON().toUtf8()).object());
        }
        return payloads;
    }

private Q_SLOTS:
    void init()
    {
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"settings.conf"_s));
        m_store = ModelContainer::openInMemory();
        // Stops here when the store could not be opened, since the next statement dereferences it.
        QVERIFY(m_store);
        m_log = std::make_unique<DebugLogService>(*m_store, m_clock, *m_settings,
                                                  std::make_unique<EventJournal>(*m_settings, m_clock, m_dir.filePath(u"j.jsonl"_s)),
                                                  m_crashReports);
    }
    void cleanup()
    {
        // The log goes before the store it was built on. The settings stay until the next init()
        // replaces them, when no log is left to use them.
        m_log.reset();
        m_store.reset();
    }

    void runCatching_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("name"); // empty: nothing raised
        QTest::addColumn<QString>("reason");

        QTest::newRow("returns normally") << 0 << QString() << QString();
        QTest::newRow("std exception") << 1 << u"(anonymous namespace)::TornDownRoute"_s << u"no input route"_s;
        QTest::newRow("engine fault") << 2 << u"error -3"_s << u"Bad state"_s;
        // A thrown int carries neither a type name nor a text the guard can show, hence the fixed
        // name and the empty reason.
        QTest::newRow("anything else") << 3 << u"unknown exception"_s << QString();
    }
    void runCatching()
    {
        QFETCH(int, what);
        QFETCH(QString, name);
        QFETCH(QString, reason);

        // With 0 none of the branches is taken and the callable simply returns.
        const auto fault = AudioEngineGuard::runCatching([what] {
            if (what == 1)
                throw TornDownRoute();
            if (what == 2)
                throw EngineFault::fromStatus(-3, u"Bad state"_s);
            if (what == 3)
                throw 42;
        });
        // An empty name in the table stands for "no fault", so this one comparison covers both
        // outcomes.
        QCOMPARE(fault.has_value(), !name.isEmpty());
        if (fault) {
            QCOMPARE(fault->name, name);
            QCOMPARE(fault->reason, reason);
        }
    }

    // An error that is returned, not thrown, is an ordinary outcome: it reaches the caller
    // unchanged, with no callback and no log entry.
    void startFailingNormallyIsNotLogged()
    {
        QSignalSpy published(m_log.get(), &DebugLogService::didLog);
        bool called = false;
        const auto error = AudioEngineGuard::safeStart(
            m_log.get(), [] { return std::optional<AudioEngineError>(AudioEngineError{u"pulse"_s, 7, u"Connection refused"_s}); },
            [&](const EngineFault &) { called = true; });
        QVERIFY(error);
        QCOMPARE(error->domain, u"pulse"_s);
        QCOMPARE(error->code, 7);
        QVERIFY(!called);
        QVERIFY(loggedPayloads(published).isEmpty());

        // Success is an empty optional, and the callback may be left out.
        QVERIFY(!AudioEngineGuard::safeStart(m_log.get(), [] { return std::optional<AudioEngineError>(); }));
    }

    void startRaising()
    {
        QSignalSpy published(m_log.get(), &DebugLogService::didLog);
        QStringList order;
        const auto error = AudioEngineGuard::safeStart(
            m_log.get(),
            [&]() -> std::optional<AudioEngineError> { throw EngineFault{u"RouteGone"_s, u"device removed"_s}; },
            [&](const EngineFault &fault) {
                order << u"callback"_s;
                QCOMPARE(fault.name, u"RouteGone"_s);
            });
        // Added only once safeStart() is back, so the order compared below proves that the
        // callback ran before the return.
        order << u"returned"_s;
        QVERIFY(error);
        // A thrown fault is turned into an error under the guard's own domain. Start uses code -1
        // and installing a tap -2, so callers can tell them apart.
        QCOMPARE(error->domain, u"NolvarAudioEngine"_s);
        QCOMPARE(error->code, -1);
        QCOMPARE(error->description, u"engine.start() raised RouteGone: device removed"_s);
        QCOMPARE(order, (QStringList{u"callback"_s, u"returned"_s}));

        const auto payloads = loggedPayloads(published);
        QCOMPARE(payloads.size(), 1);
        // Compares the whole map, so an additional key fails the test just as a missing one does.
        QCOMPARE(payloads.first().toVariantMap(),
                 (QVariantMap{{u"step"_s, u"engine_op_nsexception"_s}, {u"op"_s, u"start()"_s},
                              {u"exception"_s, u"RouteGone"_s}, {u"reason"_s, u"device removed"_s}}));
        // Takes the first published event of whatever kind, so it relies on nothing being
        // published ahead of the error.
        const auto event = published.first().first().value<std::shared_ptr<const DebugEvent>>();
        QCOMPARE(event->message(), u"Audio engine start() raised RouteGone — caught by the engine guard"_s);
        QCOMPARE(event->hostApplicationID(), QString());
    }

    void operations_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("op");

        QTest::newRow("output format") << 0 << u"outputFormat(forBus:)"_s;
        QTest::newRow("prepare") << 1 << u"prepare()"_s;
        QTest::newRow("stop") << 2 << u"stop()"_s;
        QTest::newRow("install tap") << 3 << u"installTap(onBus:)"_s;
    }
    void operations()
    {
        QFETCH(int, operation);
        QFETCH(QString, op);

        // Each operation succeeds once, then fails with no callback given: still reported.
        QSignalSpy published(m_log.get(), &DebugLogService::didLog);
        const auto raise = [] { throw std::runtime_error("format read on a torn-down route"); };
        switch (operation) {
        case 0:
            QCOMPARE(AudioEngineGuard::safeOutputFormat(m_log.get(), [] { return 48000; }), std::optional<int>(48000));
            // raise() throws before the return is reached; the 0 is there only because the lambda
            // has to return an int. The caller sees no format at all, not a default one.
            QCOMPARE(AudioEngineGuard::safeOutputFormat(m_log.get(), [&]() -> int { raise(); return 0; }), std::nullopt);
            break;
        case 1:
            QVERIFY(!AudioEngineGuard::safePrepare(m_log.get(), [] { }));
            QCOMPARE(AudioEngineGuard::safePrepare(m_log.get(), raise)->name, u"std::runtime_error"_s);
            break;
        case 2:
            QVERIFY(!AudioEngineGuard::safeStop(m_log.get(), [] { return std::optional<EngineFault>(); }));
            // An error code the audio layer reports counts as a fault too.
            QCOMPARE(AudioEngineGuard::safeStop(m_log.get(), [] { return std::optional(EngineFault::fromStatus(-2, u"x"_s)); })->name,
                     u"error -2"_s);
            break;
        case 3: {
            QVERIFY(!AudioEngineGuard::safeInstallTap(m_log.get(), [] { }));
            const auto error = AudioEngineGuard::safeInstallTap(m_log.get(), raise);
            QVERIFY(error);
            QCOMPARE(error->code, -2);
            QCOMPARE(error->description, u"installTap raised std::runtime_error: format read on a torn-down route"_s);
            break;
        }
        }
        const auto payloads = loggedPayloads(published);
        // Two calls but one payload: the call that succeeded left nothing in the log.
        QCOMPARE(payloads.size(), 1);
        QCOMPARE(payloads.first().value(u"op"_s).toString(), op);
    }

    void withoutLogNothingIsReported()
    {
        bool called = false;
        // This callable returns nothing, while the stop above returned an optional fault; the
        // guard takes both forms. Without a log the fault must still reach the callback and the
        // caller.
        const auto fault = AudioEngineGuard::safeStop(nullptr, [] { throw std::logic_error("x"); },
                                                      [&](const EngineFault &) { called = true; });
        QVERIFY(fault);
        QVERIFY(called);
    }
};

// Queued calls need a QCoreApplication, but nothing here needs a display.
QTEST_GUILESS_MAIN(TestAudioEngineGuard)
#include "tst_audio_engine_guard.moc"
