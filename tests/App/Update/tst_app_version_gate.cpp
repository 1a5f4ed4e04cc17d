// The forced-update gate against the loopback backend: the verdict for each build and minimum,
// failing open, the schedule of its fetches, and the update card's two actions.
#include "App/Update/AppUpdateService.h"
#include "App/Update/AppVersionGateService.h"
#include "support/BackendHarness.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedSoftwareUpdater.h"
#include "support/TaskProbe.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest data columns travel through QVariant, so both types need a metatype before QFETCH can read
// them back: the failure column carries a Reply and the build column an optional number.
Q_DECLARE_METATYPE(LoopbackBackend::Reply)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace
{
const QString kConfig = u"/v1/app/config"_s;

// Member order matters: updates is built from updater, harness.clock and log, and gate from
// updates and the harness, so the gate is declared last and destroyed first. The lambdas capture
// this, so a Rig has to stay at the address where it was built.
struct Rig {
    BackendHarness harness;
    RecordingEventLog log;
    ScriptedSoftwareUpdater updater;
    QString publicKey;
    // The lambda reads publicKey when it is called, not when the service is built. That is how
    // triggerUpdate() can configure the updater halfway through its run.
    AppUpdateService updates{updater, [this] {
                                 UpdaterConfiguration configuration;
                                 configuration.publicKey = publicKey;
                                 return configuration;
                             },
                             false, false, harness.clock, log};
    // The build the gate is told it runs as. An empty optional plays a build number that could not
    // be read.
    std::optional<qint64> build = 212;
    QList<QUrl> opened;
    std::unique_ptr<AppVersionGateService> gate;

    bool start()
    {
        // harness.client is dereferenced further down, so the gate is made once the harness has
        // started. On false, gate stays null and the caller's QVERIFY ends the test.
        if (!harness.start())
            return false;
        AppVersionGateService::Options options;
        // Reads build at each call, so a test may change it after start() and the next refresh
        // sees the new number.
        options.currentBuild = [this] { return build; };
        options.openURL = [this](const QUrl &url) { opened.append(url); };
        gate = std::make_unique<AppVersionGateService>(*harness.client, updates, harness.clock, log, std::move(options));
        return true;
    }

    void answer(const QJsonValue &minBuild, const QString &downloadURL = {})
    {
        QJsonObject body{{u"minBuild"_s, minBuild}};
        // Tests for null, not for empty: the default argument leaves the key out of the answer,
        // while a blank text such as three spaces is sent as it stands.
        if (!downloadURL.isNull())
            body.insert(u"downloadUrl"_s, downloadURL);
        harness.backend.setReply("GET", kConfig, LoopbackBackend::Reply::json(200, body));
    }

    // Runs one refresh to its end and answers its verdict.
    std::optional<bool> refresh(const QString &trigger = u"foreground"_s)
    {
        // Up to 500 rounds of 10 ms give the task about five seconds of real time. The wait runs
        // the event loop, which the loopback answer needs, while the pauses of the code under test
        // follow the manual clock and have to be moved by hand.
        auto probe = TaskProbe<bool>::start(gate->refresh(trigger));
        // Pauses between attempts are moved along; a request in flight only waits for its answer.
        for (int i = 0; i < 500 && !probe->finished(); ++i) {
            QTest::qWait(10);
            const qint64 due = harness.clock.nextDueInMs();
            // A negative due time is skipped. One at half the resource timeout or later is left
            // alone too, because advancing that far could expire the request that is still waiting
            // for its answer.
            if (!probe->finished() && due >= 0 && due < BackendClient::kResourceTimeoutMs / 2)
                harness.clock.advance(due);
        }
        // An empty result means the task hung or ended without a value. It differs from a verdict
        // of false, so a hang cannot pass for an open gate in a QCOMPARE.
        if (!probe->finished() || !probe->value())
            return std::nullopt;
        return *probe->value();
    }

    QStringList messages() const
    {
        QStringList result;
        for (const auto &entry : log.entries(EventKind::update))
            result.append(entry.message);
        return result;
    }
};
}

// The rows run against a fresh Rig each, so no verdict, log entry or backend count carries over.
// The class is declared in a .cpp file, which is why the .moc file is included at the end.
class TestAppVersionGate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdict_data()
    {
        QTest::addColumn<std::optional<qint64>>("build");
        QTest::addColumn<QJsonValue>("minBuild");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("message");

        const QString blocking = u"Version gate: BLOCKING — update required"_s;
        const QString clear = u"Version gate: clear — build is current"_s;
        QTest::newRow("below the minimum") << std::optional<qint64>(211) << QJsonValue(212) << true << blocking;
        // The boundary: a build equal to the minimum passes, so the gate blocks for build <
        // minBuild and not for <=.
        QTest::newRow("at the minimum") << std::optional<qint64>(212) << QJsonValue(212) << false << clear;
        QTest::newRow("above the minimum") << std::optional<qint64>(213) << QJsonValue(212) << false << clear;
        // Compared as numbers: as text "1000" sorts below "999" and "99" above "100".
        QTest::newRow("more digits than the minimum") << std::optional<qint64>(1000) << QJsonValue(999) << false << clear;
        QTest::newRow("fewer digits than the minimum") << std::optional<qint64>(99) << QJsonValue(u"100"_s) << true
                                                       << blocking;
        QTest::newRow("minimum as text between spaces") << std::optional<qint64>(211) << QJsonValue(u"  212 "_s) << true
                                                        << blocking;
        // With no build to compare, even a minimum of 99999 leaves the gate open, and the log
        // gives the reason instead of calling the build current.
        QTest::newRow("unreadable build never blocks") << std::optional<qint64>() << QJsonValue(99999) << false
                                                       << u"Version gate: current build unreadable — fail open"_s;
    }

    void verdict()
    {
        QFETCH(std::optional<qint64>, build);
        QFETCH(QJsonValue, minBuild);
        QFETCH(bool, blocked);
        QFETCH(QString, message);

        Rig rig;
        QVERIFY(rig.start());
        rig.build = build;
        rig.answer(minBuild);
        QCOMPARE(rig.refresh(), std::optional<bool>(blocked));
        QCOMPARE(rig.gate->isBlocked(), blocked);
        // Expected in the row with the unreadable build as well: the fetch itself succeeded, so
        // its config and time are recorded although no comparison was possible.
        QVERIFY(rig.gate->latestConfig().has_value());
        QVERIFY(rig.gate->lastSuccessfulCheckAt().has_value());
        QCOMPARE(rig.messages().last(), message);
        QCOMPARE(rig.log.entries(EventKind::update).last().payload.value(u"trigger"_s).toString(), u"foreground"_s);
    }

    // Doubt never closes the gate: a failed fetch keeps whatever verdict was last known.
    void failedFetchKeepsTheVerdict_data()
    {
        QTest::addColumn<LoopbackBackend::Reply>("failure");
        // A well-formed 200 answer still counts as a failed fetch when its minimum cannot be read
        // as a number, unlike the padded text "  212 " in verdict_data().
        QTest::newRow("minimum that is no number") << LoopbackBackend::Reply::json(200, QJsonObject{{u"minBuild"_s, u"soon"_s}});
        QTest::newRow("server error") << LoopbackBackend::Reply::error(503, u"unavailable"_s, u"down"_s);
        QTest::newRow("not JSON") << LoopbackBackend::Reply::text(200, "<html>");
    }

    void failedFetchKeepsTheVerdict()
    {
        QFETCH(LoopbackBackend::Reply, failure);
        Rig rig;
        QVERIFY(rig.start());

        // Open at launch.
        rig.harness.backend.setReply("GET", kConfig, failure);
        // No verdict has been reached yet, so the failure answers false and leaves no config
        // behind.
        QCOMPARE(rig.refresh(u"launch"_s), std::optional<bool>(false));
        QVERIFY(!rig.gate->latestConfig());
        QCOMPARE(rig.messages().last(), u"Version gate fetch failed — fail open (verdict unchanged)"_s);

        // Blocked stays blocked.
        rig.build = 100;
        rig.answer(212);
        QCOMPARE(rig.refresh(), std::optional<bool>(true));
        const auto checkedAt = rig.gate->lastSuccessfulCheckAt();
        rig.harness.backend.setReply("GET", kConfig, failure);
        // Build 100 against 212 blocked the gate one step earlier. The failed fetch answers that
        // same true, and the config and the time of the last good check stay as they were.
        QCOMPARE(rig.refresh(u"timer"_s), std::optional<bool>(true));
        QVERIFY(rig.gate->isBlocked());
        QCOMPARE(rig.gate->latestConfig()->minBuild, 212);
        QCOMPARE(rig.gate->lastSuccessfulCheckAt(), checkedAt);
        const auto last = rig.log.entries(EventKind::update).last();
        QCOMPARE(last.payload.value(u"is_blocked"_s).toBool(), true);
        QCOMPARE(last.payload.value(u"trigger"_s).toString(), u"timer"_s);
    }

    void loweredMinimumClearsTheBlock()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.build = 211;
        rig.answer(212);
        QCOMPARE(rig.refresh(), std::optional<bool>(true));
        // The spy is made after the gate has blocked, so it counts just the change back: 211 is
        // below 212 but not below 200.
        QSignalSpy changed(rig.gate.get(), &AppVersionGateService::isBlockedChanged);
        rig.answer(u"200"_s);
        QCOMPARE(rig.refresh(), std::optional<bool>(false));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(rig.messages().last(), u"Version gate: clear — build is current"_s);
    }

    void startFetchesAfterThreeSecondsThenEveryThreeHours()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.build = 1;
        rig.answer(2);
        rig.gate->start();
        // A second start() has to do nothing. Were it to arm another timer, the exact fetch counts
        // below would be doubled.
        rig.gate->start();
        QCOMPARE(rig.messages().count(u"Version gate started"_s), 1);
        QCOMPARE(rig.log.entries(EventKind::update).first().payload.value(u"current_build"_s).toString(), u"1"_s);

        rig.harness.clock.advance(2999);
        // Real time for a request sent too early to reach the backend; without it the count of 0
        // would hold even if the fetch had gone out at 2999 ms.
        QTest::qWait(50);
        QCOMPARE(rig.harness.backend.count("GET", kConfig), 0);
        rig.harness.clock.advance(1);
        QTRY_VERIFY(rig.gate->isBlocked());
        QCOMPARE(rig.harness.backend.count("GET", kConfig), 1);

        // Build 1 now meets the minimum of 1, so the gate opening shows that the timer's fetch was
        // answered and applied.
        rig.answer(1);
        rig.harness.clock.advance(AppVersionGateService::pollIntervalMs);
        QTRY_VERIFY(!rig.gate->isBlocked());
        QCOMPARE(rig.harness.backend.count("GET", kConfig), 2);
        QCOMPARE(rig.log.entries(EventKind::update).last().payload.value(u"trigger"_s).toString(), u"timer"_s);
    }

    void overlappingRefreshDoesNotFetchAgain()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.build = 1;
        rig.harness.backend.setReply("GET", kConfig, LoopbackBackend::Reply::json(200, QJsonObject{{u"minBuild"_s, 5}}).held());
        auto first = TaskProbe<bool>::start(rig.gate->refresh(u"launch"_s));
        // The second refresh may start once the first request has arrived and is being held;
        // earlier, the two might not overlap.
        QTRY_COMPARE(rig.harness.backend.heldCount(), 1);
        auto second = TaskProbe<bool>::start(rig.gate->refresh(u"foreground"_s));
        // Checked without waiting: the overlapping call ends at once with the verdict known so
        // far, false, while the held answer (minimum 5, build 1) later gives the first call true.
        QVERIFY(second->finished());
        QCOMPARE(*second->value(), false);
        rig.harness.backend.releaseHeld();
        QTRY_VERIFY(first->finished());
        QCOMPARE(*first->value(), true);
        QCOMPARE(rig.harness.backend.count("GET", kConfig), 1);
    }

    void triggerUpdate()
    {
        Rig rig;
        QVERIFY(rig.start());

        // No usable updater and no download page: the request is logged, then nothing.
        rig.gate->triggerUpdate();
        QCOMPARE(rig.messages().mid(rig.messages().size() - 2),
                 (QStringList{u"Force-update: user requested update"_s, u"Force-update: no fallback download URL available"_s}));
        QVERIFY(rig.opened.isEmpty());

        // A blank download address counts as none; a real one is opened.
        rig.answer(1, u"   "_s);
        // QVERIFY on an optional asks whether the refresh ended with a value, not what the verdict
        // is.
        QVERIFY(rig.refresh());
        QVERIFY(!rig.gate->latestConfig()->downloadURL);
        rig.answer(1, u" https://nolvar.app/download/linux \n"_s);
        QVERIFY(rig.refresh());
        rig.gate->triggerUpdate();
        // Compares the whole list, which also proves that the blank address opened nothing. The
        // spaces and the line feed around the address are gone.
        QCOMPARE(rig.opened, QList<QUrl>{QUrl(u"https://nolvar.app/download/linux"_s)});
        QCOMPARE(rig.log.entries(EventKind::update).last().payload.value(u"url"_s).toString(),
                 u"https://nolvar.app/download/linux"_s);

        // With the updater configured the user's check runs instead.
        rig.publicKey = QString(44, u'A');
        rig.gate->triggerUpdate();
        // Still one page opened, although the config keeps its download address: a configured
        // updater takes precedence over the fallback.
        QCOMPARE(rig.opened.size(), 1);
        QCOMPARE(rig.updater.checks.size(), 1);
        QVERIFY(rig.updater.checks.first().userInitiated);
    }

    void onlyHttpsDownloadPagesAreOpened_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << u"https://nolvar.app/download"_s << true;
        QTest::newRow("upper-case scheme") << u"HTTPS://nolvar.app/download"_s << true;
        QTest::newRow("local file") << u"file:///home/user/.bashrc"_s << false;
        QTest::newRow("plain http") << u"http://nolvar.app/download"_s << false;
        QTest::newRow("script") << u"javascript:alert(1)"_s << false;
        QTest::newRow("other handler") << u"ssh://nolvar.app"_s << false;
        QTest::newRow("https without host") << u"https:///download"_s << false;
    }
    void onlyHttpsDownloadPagesAreOpened()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        Rig rig;
        QVERIFY(rig.start());
        rig.answer(1, address);
        QVERIFY(rig.refresh());
        // The address is stored even in the rows that are refused; the check of scheme and host
        // shows its effect when the page is to be opened, not when the config is read.
        QVERIFY(rig.gate->latestConfig()->downloadURL);

        // Calls the fallback directly, so the choice between updater and page plays no part here.
        rig.gate->openDownloadFallback();
        QCOMPARE(rig.opened.size(), opened ? 1 : 0);
        QCOMPARE(rig.messages().last(), opened ? u"Force-update: opening fallback download URL"_s
                                               : u"Force-update: fallback download URL refused"_s);
    }
};

// Runs on a QCoreApplication: the sockets and waits need an event loop but no display, and page
// openings end in the Rig's list instead of a desktop.
QTEST_GUILESS_MAIN(TestAppVersionGate)
#include "tst_app_version_gate.moc"
