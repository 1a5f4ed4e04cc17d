// Which copy serves the user: the choice among running copies as a table, then the decision
// against scripted copies on the bus: giving way, leaving the copies queued after this launch
// alone, the exit watchdog and the relay's choice of target.
#include "App/Instance/SingleInstanceRule.h"
#include "support/ManualClock.h"
#include "support/ScriptedAppInstanceBus.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using InstancePreference::CopyDescription;

Q_DECLARE_METATYPE(CopyDescription)
Q_DECLARE_METATYPE(RunningCopy)
Q_DECLARE_METATYPE(std::optional<qint32>)
Q_DECLARE_METATYPE(AppInstanceBus::HandOver)

namespace
{
const QString runBuild = u"/home/ada/nolvar/build/src/App/nolvar"_s;
const QString testBuild = u"/home/ada/nolvar/build-tests/src/App/nolvar"_s;
const QString installed = u"/usr/bin/nolvar"_s;
const QString elsewhere = u"/opt/nolvar/bin/nolvar"_s;

QDateTime day(int d)
{
    return QDateTime(QDate(2026, 12, d), QTime(12, 0), Qt::UTC);
}

CopyDescription copy(qint32 pid, const std::optional<QString> &location, QDateTime date = day(1),
                     std::optional<quint64> started = std::nullopt)
{
    return {pid, location, InstancePreference::buildPreferenceScore(location), date, started};
}

// A copy whose start time is known (clock ticks since boot).
CopyDescription started(qint32 pid, const std::optional<QString> &location, quint64 ticks, QDateTime date = day(1))
{
    return copy(pid, location, date, ticks);
}

// A copy that queued for the bus name after this launch: another launch at the same moment.
CopyDescription behind(CopyDescription description)
{
    description.queuedAhead = false;
    return description;
}

class Fixture
{
public:
    explicit Fixture(const QString &ownLocation = installed, qint32 ownPid = 1000,
                     std::optional<quint64> ownStartTime = std::nullopt)
        : bus(ownPid)
    {
        SingleInstanceRule::Options options;
        options.ownLocation = ownLocation;
        options.ownStartTime = ownStartTime;
        options.console = [this](const QString &line) { console.append(line); };
        rule = std::make_unique<SingleInstanceRule>(bus, clock, options);
    }

    ScriptedAppInstanceBus bus;
    ManualClock clock;
    QStringList console;
    std::unique_ptr<SingleInstanceRule> rule;
};
}

class TestSingleInstanceRule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void preferenceScore_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("score");
        QTest::newRow("unknown") << QString() << 0;
        QTest::newRow("the build scripts/run makes") << runBuild << 30;
        QTest::newRow("another build tree") << testBuild << 10;
        QTest::newRow("a throw-away copy") << u"/tmp/try/nolvar"_s << 10;
        QTest::newRow("installed") << installed << 20;
        QTest::newRow("installed elsewhere") << elsewhere << 20;
        QTest::newRow("a folder merely named tmp") << u"/home/ada/tmp/nolvar"_s << 20;
    }

    void preferenceScore()
    {
        QFETCH(QString, location);
        QFETCH(int, score);
        const std::optional<QString> given = location.isEmpty() ? std::nullopt : std::optional(location);
        QCOMPARE(InstancePreference::buildPreferenceScore(given), score);
    }

    void buildDateIsTheExecutablesOrTheDistantPast()
    {
        QCOMPARE(InstancePreference::buildDate(std::nullopt), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
        QCOMPARE(InstancePreference::buildDate(u"/no/such/nolvar"_s), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
        const QString self = QCoreApplication::applicationFilePath();
        QCOMPARE(InstancePreference::buildDate(self), QFileInfo(self).lastModified().toUTC());
    }

    void choice_data()
    {
        QTest::addColumn<QList<CopyDescription>>("running");
        QTest::addColumn<CopyDescription>("launch");
        QTest::addColumn<qint32>("keptPid"); // 0: this launch stays

        QTest::newRow("same build launched again: the one queued first stays")
            << QList{copy(400, installed)} << copy(500, installed) << 400;
        QTest::newRow("same build queued first, with the higher pid: it stays")
            << QList{copy(600, installed)} << copy(500, installed) << 600;
        QTest::newRow("same build decides alone, whatever runs elsewhere")
            << QList{copy(300, runBuild), copy(400, installed)} << copy(500, installed) << 400;
        QTest::newRow("of the same build the first queued stays")
            << QList{copy(450, installed), copy(400, installed)} << copy(500, installed) << 450;
        QTest::newRow("first of the same build still gives way to another program file")
            << QList{behind(copy(600, installed)), copy(300, runBuild)} << copy(500, installed) << 300;
        QTest::newRow("first of the same build, the others queued after it: it stays")
            << QList{behind(copy(400, installed)), behind(copy(300, installed))} << copy(500, installed) << 0;
        QTest::newRow("the run build beats an installed launch")
            << QList{copy(300, runBuild)} << copy(500, installed) << 300;
        QTest::newRow("a run build launch gives way to a running installed copy")
            << QList{copy(300, installed)} << copy(500, runBuild) << 300;
        QTest::newRow("equal scores: the later build wins")
            << QList{copy(300, elsewhere, day(2))} << copy(500, installed, day(1)) << 300;
        QTest::newRow("equal scores: a later build gives way too")
            << QList{copy(300, elsewhere, day(1))} << copy(500, installed, day(2)) << 300;
        QTest::newRow("equal scores and dates: the lower pid wins")
            << QList{copy(300, elsewhere)} << copy(500, installed) << 300;
        QTest::newRow("equal scores and dates, the launch has the lower pid")
            << QList{copy(700, elsewhere)} << copy(500, installed) << 700;
        QTest::newRow("the best of several")
            << QList{copy(300, elsewhere, day(3)), copy(200, runBuild, day(1)), copy(100, elsewhere, day(2))}
            << copy(500, installed, day(1)) << 200;
        QTest::newRow("two unknown places count as the same build")
            << QList{copy(400, std::nullopt)} << copy(500, std::nullopt) << 400;
        QTest::newRow("the best of several: a known place before an unknown one")
            << QList{copy(400, std::nullopt), copy(450, testBuild)} << copy(500, installed) << 450;
        QTest::newRow("a copy at an unknown place is not ended either")
            << QList{copy(400, std::nullopt)} << copy(500, testBuild) << 400;

        // Two launches at once: the one that queued second may be the only one that saw the other,
        // and whatever it outranks, it gives way; the first never waits for a copy behind it.
        QTest::newRow("another program file queued after this launch: the launch stays")
            << QList{behind(copy(300, runBuild))} << copy(500, installed) << 0;
        QTest::newRow("of several program files only those queued ahead count")
            << QList{behind(copy(200, runBuild)), copy(300, elsewhere)} << copy(500, installed) << 300;
        QTest::newRow("same build queued after this launch, though started before it: the launch stays")
            << QList{behind(started(400, installed, 1000))} << started(500, installed, 9000) << 0;
        QTest::newRow("same build queued ahead, though started after this launch: it stays")
            << QList{started(400, installed, 9000)} << started(500, installed, 1000) << 400;

        // Process numbers wrap: the start time still ranks copies of other program files.
        QTest::newRow("same build after a wrap: the running copy stays despite its higher pid")
            << QList{started(30000, installed, 1000)} << started(500, installed, 9000) << 30000;
        QTest::newRow("equal scores and dates after a wrap: the earlier start wins")
            << QList{started(30000, elsewhere, 1000)} << started(500, installed, 9000) << 30000;
        QTest::newRow("equal scores and dates, of several the earlier start")
            << QList{started(300, elsewhere, 9000), started(30000, elsewhere, 1000)} << started(500, installed, 5000)
            << 30000;
        QTest::newRow("of several, score still comes before the start")
            << QList{started(300, installed, 1000), started(400, runBuild, 9000)} << started(500, testBuild, 5000)
            << 400;
    }

    void choice()
    {
        QFETCH(QList<CopyDescription>, running);
        QFETCH(CopyDescription, launch);
        QFETCH(qint32, keptPid);
        const auto chosen = InstancePreference::preferredExistingInstance(running, launch);
        QCOMPARE(chosen ? chosen->processID : 0, keptPid);
    }

    void aLaunchAloneStays()
    {
        Fixture f;
        QVERIFY(!f.rule->decideAtLaunch({}));
        QVERIFY(!f.rule->isTerminatingDuplicateLaunch());
        QVERIFY(f.bus.openRequests.isEmpty());
        QCOMPARE(f.clock.pendingCount(), 0);
    }

    // A stranger holding our name is asked nothing and told of once, by the launch that stays;
    // a launch that gives way to a real copy behind it leaves the telling to that copy.
    void aStrangerInOurPlaceIsNamedByTheLaunchThatStays_data()
    {
        QTest::addColumn<bool>("copyBehind");
        QTest::newRow("alone beside it") << false;
        QTest::newRow("a copy of ours runs behind it") << true;
    }
    void aStrangerInOurPlaceIsNamedByTheLaunchThatStays()
    {
        QFETCH(bool, copyBehind);
        Fixture f(installed, 1000);
        f.bus.foreignOwner = RunningCopy{700, u"/usr/bin/python3.11"_s, u":1.7"_s};
        if (copyBehind)
            f.bus.copies = {{900, installed, u":1.9"_s}};
        QCOMPARE(f.rule->decideAtLaunch({}), copyBehind);
        QCOMPARE(f.rule->foreignNameOwner().has_value(), !copyBehind);
        QVERIFY(!f.bus.openRequests.contains(700) && !f.bus.activations.contains(700)
                && !f.bus.quitRequests.contains(700));
        if (copyBehind)
            return;
        QCOMPARE(f.console,
                 QStringList{u"the session bus name of Nolvar is held by pid 700 (/usr/bin/python3.11), which "
                             u"is no copy of Nolvar: nothing is handed to it, and this copy runs on its own"_s});
        QVERIFY(SingleInstanceRule::foreignOwnerNoticeMessage(*f.rule->foreignNameOwner())
                    .contains(u"/usr/bin/python3.11 (process 700)"_s));
    }

    void aLaunchThatGivesWayBringsTheKeptCopyForwardAndExits()
    {
        Fixture f(installed, 1000);
        f.bus.copies = {{900, installed, u":1.9"_s}};
        QSignalSpy exit(f.rule.get(), &SingleInstanceRule::exitRequested);
        bool relayBusy = false;
        QVERIFY(f.rule->decideAtLaunch([&relayBusy] { return relayBusy; }));
        QCOMPARE(f.bus.openRequests, QList<qint32>{900});
        QCOMPARE(f.bus.askedToServe, QList<qint32>{900});
        QVERIFY(f.bus.quitRequests.isEmpty());
        QCOMPARE(f.console,
                 (QStringList{u"asking pid 900 to come forward"_s,
                              u"duplicate launch from same build path; keeping pid 900"_s}));
        // What another launch asks of it now is refused: the kept copy is the one to ask.
        QCOMPARE(f.bus.stance, AppInstanceBus::Stance::givingWay);
        QCOMPARE(f.rule->duplicateLaunchTargetPID(), 900);
        QCOMPARE(f.rule->duplicateLaunchTargetLocation(), installed);

        // Relay work keeps it past 30 s, never past 90 s.
        relayBusy = true;
        f.clock.advance(SingleInstanceRule::idleExitMs);
        QCOMPARE(exit.size(), 0);
        f.clock.advance(SingleInstanceRule::hardExitMs - SingleInstanceRule::idleExitMs - 1);
        QCOMPARE(exit.size(), 0);
        f.clock.advance(1);
        QCOMPARE(exit.size(), 1);
        QCOMPARE(f.console.last(), u"duplicate-launch watchdog: still resident after 90s, exiting unconditionally"_s);
    }

    void anIdleCopyThatGaveWayExitsAfterThirtySeconds()
    {
        Fixture f(testBuild, 1000);
        f.bus.copies = {{900, runBuild, u":1.9"_s}};
        QSignalSpy exit(f.rule.get(), &SingleInstanceRule::exitRequested);
        QVERIFY(f.rule->decideAtLaunch([] { return false; }));
        QCOMPARE(f.console.last(), u"duplicate launch from another program file; keeping pid 900"_s);
        f.clock.advance(SingleInstanceRule::idleExitMs);
        QCOMPARE(exit.size(), 1);
        f.clock.advance(SingleInstanceRule::hardExitMs);
        QCOMPARE(exit.size(), 1);
    }

    // Launches that came up beside this one and queued after it (two started at once) find this
    // copy ahead of them and give way to it by themselves: nothing is asked of them, least of all
    // to quit, which one still deciding would act on after it took over from a copy that quit.
    void copiesQueuedAfterThisLaunchAreAskedNothing()
    {
        Fixture f(runBuild, 1000, 1000);
        f.bus.copies = {{900, runBuild, u":1.9"_s, 5000, false},
                        {950, runBuild, u":1.12"_s, 500, false},
                        {990, installed, u":1.14"_s, 700, false}};
        QVERIFY(!f.rule->decideAtLaunch({}));
        QVERIFY(f.bus.quitRequests.isEmpty());
        QVERIFY(f.bus.openRequests.isEmpty());
        QVERIFY(f.bus.askedToServe.isEmpty());
        QVERIFY(f.console.isEmpty());
        QCOMPARE(f.bus.stance, AppInstanceBus::Stance::starting);
        QCOMPARE(f.clock.pendingCount(), 0);
    }

    // The copy a launch would give way to says what became of the request. Only one that served
    // it (or still holds it) is given way to; one that gives way itself, is quitting or left is
    // passed over, and the launch gives way to the next copy or, with none left, stays.
    void theKeptCopyMustServeTheLaunch_data()
    {
        QTest::addColumn<AppInstanceBus::HandOver>("answer");
        QTest::addColumn<bool>("anotherCopyBehind");
        QTest::addColumn<qint32>("keptPid"); // 0: this launch stays
        QTest::addColumn<bool>("awaitsDeparture");
        using H = AppInstanceBus::HandOver;
        QTest::newRow("served") << H::served << false << 900 << false;
        QTest::newRow("busy starting: it holds the request") << H::pending << false << 900 << false;
        QTest::newRow("quitting: the launch takes over once it is gone") << H::quitting << false << 0 << true;
        QTest::newRow("gives way itself") << H::givingWay << false << 0 << false;
        QTest::newRow("left without an answer") << H::gone << false << 0 << false;
        QTest::newRow("quitting, another copy behind it") << H::quitting << true << 950 << true;
        QTest::newRow("gives way itself, another copy behind it") << H::givingWay << true << 950 << false;
    }
    void theKeptCopyMustServeTheLaunch()
    {
        QFETCH(AppInstanceBus::HandOver, answer);
        QFETCH(bool, anotherCopyBehind);
        QFETCH(qint32, keptPid);
        QFETCH(bool, awaitsDeparture);
        Fixture f(installed, 1000, 9000);
        f.bus.copies = {{900, installed, u":1.9"_s, 1000}};
        if (anotherCopyBehind)
            f.bus.copies.append({950, installed, u":1.12"_s, 2000});
        f.bus.handOvers.insert(900, answer);

        QCOMPARE(f.rule->decideAtLaunch({}), keptPid != 0);
        QCOMPARE(f.rule->duplicateLaunchTargetPID().value_or(0), keptPid);
        QCOMPARE(f.bus.awaitedDepartures, awaitsDeparture ? QList<qint32>{900} : QList<qint32>{});
        // One quitting or gone may still be closing the store this launch opens next.
        QCOMPARE(f.rule->departingCopies().contains(900),
                 answer == AppInstanceBus::HandOver::quitting || answer == AppInstanceBus::HandOver::gone);
        // A copy passed over leaves by itself: it is not asked to quit.
        QVERIFY(f.bus.quitRequests.isEmpty());
        QCOMPARE(f.bus.stance, keptPid ? AppInstanceBus::Stance::givingWay : AppInstanceBus::Stance::starting);
    }

    // A copy whose quit does not end in time is not waited for longer: the launch takes over.
    void aCopyStuckQuittingIsPassedOverAfterTheWait()
    {
        Fixture f(installed, 1000, 9000);
        f.bus.copies = {{900, installed, u":1.9"_s, 1000}};
        f.bus.handOvers.insert(900, AppInstanceBus::HandOver::quitting);
        f.bus.stuckQuitting = {900};
        QVERIFY(!f.rule->decideAtLaunch({}));
        QCOMPARE(f.console,
                 (QStringList{u"asking pid 900 to come forward"_s, u"pid 900 is quitting; waiting for it to end"_s,
                              u"pid 900 is still quitting; taking over beside it"_s}));
        QVERIFY(f.bus.quitRequests.isEmpty());
    }

    // However this launch ranks, a running copy of another program file (the installed one, when
    // a link or a developer starts a build tree's) is neither asked to quit nor killed.
    void aCopyOfAnotherProgramFileIsNeverEnded()
    {
        Fixture f(runBuild, 1000, 9000);
        f.bus.copies = {{900, installed, u":1.9"_s, 1000}, {950, runBuild, u":1.12"_s, 9500, false}};
        QVERIFY(f.rule->decideAtLaunch({}));
        QCOMPARE(f.rule->duplicateLaunchTargetPID(), 900);
        QCOMPARE(f.bus.openRequests, QList<qint32>{900});
        QVERIFY(f.bus.quitRequests.isEmpty());
    }

    // A relaunch after the process numbers wrapped has the lower pid: it gives way to the copy that
    // runs (perhaps in the middle of a dictation) instead of asking it to quit and killing it.
    void aRelaunchAfterAWrapGivesWayToTheRunningCopy()
    {
        Fixture f(installed, 500, 9000);
        RunningCopy running{30000, installed, u":1.9"_s};
        running.startTime = 1000;
        f.bus.copies = {running};
        QVERIFY(f.rule->decideAtLaunch({}));
        QCOMPARE(f.bus.openRequests, QList<qint32>{30000});
        QVERIFY(f.bus.quitRequests.isEmpty());
        QCOMPARE(f.rule->duplicateLaunchTargetPID(), 30000);
    }

    void relayTarget_data()
    {
        QTest::addColumn<QList<RunningCopy>>("copies");
        QTest::addColumn<std::optional<qint32>>("preferred");
        QTest::addColumn<qint32>("target"); // 0: none

        const RunningCopy keptCopy{900, installed, u":1.9"_s};
        const RunningCopy other{950, testBuild, u":1.12"_s};
        QTest::newRow("own hand-off: nobody, even with copies running")
            << QList{keptCopy, other} << std::optional<qint32>(1000) << 0;
        QTest::newRow("the hand-off's owner runs") << QList{keptCopy, other} << std::optional<qint32>(950) << 950;
        QTest::newRow("the owner is gone: the kept copy")
            << QList{keptCopy, other} << std::optional<qint32>(777) << 900;
        QTest::newRow("no owner known: the kept copy") << QList{other, keptCopy} << std::optional<qint32>() << 900;
        QTest::newRow("the kept copy was replaced at another place: the copy given way to")
            << QList{RunningCopy{900, elsewhere, u":1.9"_s}, other} << std::optional<qint32>() << 900;
        QTest::newRow("nobody runs") << QList<RunningCopy>{} << std::optional<qint32>(777) << 0;
    }

    void relayTarget()
    {
        QFETCH(QList<RunningCopy>, copies);
        QFETCH(std::optional<qint32>, preferred);
        QFETCH(qint32, target);
        Fixture f(installed, 1000);
        f.bus.copies = {{900, installed, u":1.9"_s}};
        QVERIFY(f.rule->decideAtLaunch({}));
        f.bus.copies = copies;
        const auto chosen = f.rule->callbackRelayTarget(preferred);
        QCOMPARE(chosen ? chosen->processID : 0, target);
    }

    void whenNoRuleAppliesTheOldestOtherCopyIsTheTarget()
    {
        // This launch stays (it queued first), so it keeps no target of its own.
        Fixture f(runBuild, 1000);
        f.bus.copies = {{1200, runBuild, u":1.20"_s, std::nullopt, false},
                        {1100, runBuild, u":1.19"_s, std::nullopt, false}};
        QVERIFY(!f.rule->decideAtLaunch({}));
        QCOMPARE(f.rule->callbackRelayTarget(std::nullopt)->processID, 1100);

        // Numbered after a wrap, the copy started first is still the oldest.
        f.bus.copies[0].startTime = 100;
        f.bus.copies[1].startTime = 200;
        QCOMPARE(f.rule->callbackRelayTarget(std::nullopt)->processID, 1200);
    }

    void onlyAnOpenRequestNamingThisCopyBringsItForward()
    {
        Fixture f(installed, 1000);
        QSignalSpy open(f.rule.get(), &SingleInstanceRule::companionOpenRequested);
        Q_EMIT f.bus.openRequestReceived(999);
        QCOMPARE(open.size(), 0);
        Q_EMIT f.bus.openRequestReceived(1000);
        QCOMPARE(open.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstanceRule)
#include "tst_single_instance_rule.moc"
