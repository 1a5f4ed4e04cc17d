/*
 * Checks how NetworkReachabilityService turns network paths into a reachable flag, an interface
 * kind and a health, and how QtNetworkPathMonitor turns Qt's answers into such a path. Fixture
 * hands the service a factory for scripted monitors and remembers each one, so a test can deliver
 * paths through the newest. After a delivery the tests wait with QTRY macros before they read the
 * outcome.
 */
#include "Health/NetworkReachabilityService.h"
#include "Health/QtNetworkPathMonitor.h"
#include "Health/ServiceHealthCoordinator.h"
#include "support/ManualClock.h"
#include "support/ScriptedNetworkPathMonitor.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Kind = NetworkReachabilityService::InterfaceKind;

namespace
{
// The second argument is a set of NetworkPath flags joined with |, and 0 means no interface.
NetworkPath path(NetworkPath::Status status, int interfaces)
{
    return {status, interfaces};
}
constexpr auto satisfied = NetworkPath::Status::Satisfied;
constexpr auto unsatisfied = NetworkPath::Status::Unsatisfied;

// The service with monitors the test can reach.
struct Fixture {
    // The service calls this factory for its first monitor while it is being constructed, so
    // current() is usable before start(). A restart calls it again.
    Fixture()
        : service(coordinator, [this] {
            auto monitor = std::make_unique<ScriptedNetworkPathMonitor>();
            // The raw pointer is taken before ownership leaves with the return value, and is good
            // only while the service keeps that monitor.
            monitors.push_back(monitor.get());
            // The counts are shared, so they can still be read after their monitor is gone.
            // restartWhileOffline needs that to see the old monitor's cancel.
            counts.push_back(monitor->counts);
            return monitor;
        })
    {
    }

    // Only the newest monitor is still alive; the service releases the others on restart.
    ScriptedNetworkPathMonitor &current() { return *monitors.back(); }

    ManualClock clock;
    ServiceHealthCoordinator coordinator{clock};
    std::vector<ScriptedNetworkPathMonitor *> monitors;
    std::vector<std::shared_ptr<ScriptedNetworkPathMonitor::Counts>> counts;
    // Has to stay last: its constructor runs the factory, which appends to monitors and counts,
    // and those must already exist by then.
    NetworkReachabilityService service;
};
}

class TestNetworkReachability : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void beforeStart()
    {
        Fixture f;
        QCOMPARE(f.service.currentHealth(), ServiceHealth::notStarted());
        // Without any path the network is assumed reachable, so nothing is blocked before the
        // first answer.
        QVERIFY(f.service.isReachable());
        QCOMPARE(f.service.interface(), Kind::Unknown);
        QCOMPARE(f.current().counts->starts, 0);
        // The test registers nothing itself; constructing the service put it in the coordinator.
        QCOMPARE(f.coordinator.snapshots().constFirst().serviceID, u"network_reachability"_s);
        QCOMPARE(f.coordinator.snapshots().constFirst().displayName, u"Network"_s);
    }

    void paths_data()
    {
        QTest::addColumn<NetworkPath>("path");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<Kind>("kind");

        QTest::newRow("wifi") << path(satisfied, NetworkPath::Wifi) << true << Kind::Wifi;
        QTest::newRow("wifi and cellular") << path(satisfied, NetworkPath::Wifi | NetworkPath::Cellular) << true << Kind::Wifi;
        // Wi-Fi and Ethernet each win over cellular when both flags are set, whatever the order
        // they are written in.
        QTest::newRow("ethernet before cellular") << path(satisfied, NetworkPath::Cellular | NetworkPath::WiredEthernet) << true
                                                  << Kind::Ethernet;
        QTest::newRow("cellular") << path(satisfied, NetworkPath::Cellular) << true << Kind::Cellular;
        QTest::newRow("other") << path(satisfied, NetworkPath::Other) << true << Kind::Other;
        // Reachability follows the status alone, so a satisfied path with no known interface is
        // reachable with kind Unknown.
        QTest::newRow("loopback only") << path(satisfied, NetworkPath::Loopback) << true << Kind::Unknown;
        // An unsatisfied path gives None even though the Wi-Fi flag is set.
        QTest::newRow("not satisfied") << path(unsatisfied, NetworkPath::Wifi) << false << Kind::None;
    }

    void paths()
    {
        QFETCH(NetworkPath, path);
        QFETCH(bool, reachable);
        QFETCH(Kind, kind);

        Fixture f;
        f.service.start();
        // Running from the moment of start, before any path has come in.
        QCOMPARE(f.service.currentHealth(), ServiceHealth::running());
        f.current().deliver(path);
        // Waits on the kind because the reachable flag starts out true, and waiting for it would
        // end at once in rows that expect true.
        QTRY_COMPARE(f.service.interface(), kind);
        QCOMPARE(f.service.isReachable(), reachable);
        QCOMPARE(f.service.currentHealth(), reachable ? ServiceHealth::running() : ServiceHealth::degraded(u"Offline"_s));
    }

    void repeatedPathsPublishNothing()
    {
        Fixture f;
        f.service.start();
        // The spies are made after start(), so they count only what the deliveries cause.
        QSignalSpy reachable(&f.service, &NetworkReachabilityService::isReachableChanged);
        QSignalSpy interface(&f.service, &NetworkReachabilityService::interfaceChanged);
        QSignalSpy health(&f.service, &ManagedService::currentHealthChanged);

        f.current().deliver(path(unsatisfied, 0));
        // The first offline path changes all three values: reachable from true to false, kind from
        // Unknown to None, health from running to degraded.
        QTRY_COMPARE(reachable.count(), 1);
        f.current().deliver(path(unsatisfied, 0));
        // An absent signal cannot be waited for, so the events are run once to give the second
        // path its chance to publish.
        QCoreApplication::processEvents();
        QCOMPARE(reachable.count(), 1);
        QCOMPARE(interface.count(), 1);
        QCOMPARE(health.count(), 1);
    }

    void startTwiceStartsOneMonitor()
    {
        Fixture f;
        f.service.start();
        f.current().deliver(path(unsatisfied, 0));
        QTRY_VERIFY(!f.service.isReachable());
        f.service.start();
        QCOMPARE(f.monitors.size(), size_t(1));
        QCOMPARE(f.current().counts->starts, 1);
        // A second start must not put the health back to running while the last known path is
        // offline.
        QCOMPARE(f.service.currentHealth(), ServiceHealth::degraded(u"Offline"_s));
    }

    void restartWhileOffline()
    {
        Fixture f;
        f.service.start();
        f.current().deliver(path(unsatisfied, 0));
        QTRY_COMPARE(f.service.currentHealth(), ServiceHealth::degraded(u"Offline"_s));

        QVERIFY(QCoro::waitFor(f.coordinator.restartService(u"network_reachability"_s)));
        QCOMPARE(f.monitors.size(), size_t(2));
        QCOMPARE(f.counts.front()->cancels, 1);
        QCOMPARE(f.current().counts->starts, 1);
        QCOMPARE(f.service.currentHealth(), ServiceHealth::running());
        QVERIFY(!f.service.isReachable()); // kept until the new monitor's first path

        // Reachability is false before and after this path, so the flag does not change. The
        // health must be set to offline all the same.
        f.current().deliver(path(unsatisfied, 0));
        QTRY_COMPARE(f.service.currentHealth(), ServiceHealth::degraded(u"Offline"_s));
        // And every mode is blocked while offline.
        QTRY_COMPARE(f.coordinator.snapshots().constFirst().health, ServiceHealth::degraded(u"Offline"_s));
        // No permission_watcher is registered here, and Offline still comes before that missing
        // service.
        QCOMPARE(f.coordinator.readinessForMode(AlwaysListenMode::Keyboard), DictationReadiness::unavailable(BlockReason::Offline));
    }

    void systemAnswers_data()
    {
        using R = QNetworkInformation::Reachability;
        using M = QNetworkInformation::TransportMedium;
        QTest::addColumn<R>("reachability");
        QTest::addColumn<M>("medium");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<Kind>("kind");

        QTest::newRow("online over wifi") << R::Online << M::WiFi << true << Kind::Wifi;
        QTest::newRow("site over ethernet") << R::Site << M::Ethernet << true << Kind::Ethernet;
        // A link that reaches only the local network counts as offline, and its Ethernet medium is
        // dropped.
        QTest::newRow("link-local only") << R::Local << M::Ethernet << false << Kind::None;
        QTest::newRow("disconnected") << R::Disconnected << M::Unknown << false << Kind::None;
        QTest::newRow("unknown is not offline") << R::Unknown << M::Unknown << true << Kind::Unknown;
        QTest::newRow("bluetooth tether") << R::Online << M::Bluetooth << true << Kind::Other;
    }

    void systemAnswers()
    {
        QFETCH(QNetworkInformation::Reachability, reachability);
        QFETCH(QNetworkInformation::TransportMedium, medium);
        QFETCH(bool, reachable);
        QFETCH(Kind, kind);

        // Chains the two static steps, Qt's answer to a path and the path to a kind, so no running
        // monitor is involved.
        const NetworkPath path = QtNetworkPathMonitor::pathFrom(reachability, medium);
        QCOMPARE(path.status == NetworkPath::Status::Satisfied, reachable);
        QCOMPARE(NetworkReachabilityService::classify(path), kind);
    }

    void systemMonitorDeliversAFirstPath()
    {
        // With or without a backend on this machine, a started monitor reports one path.
        QtNetworkPathMonitor monitor;
        QSignalSpy paths(&monitor, &NetworkPathMonitor::pathUpdated);
        monitor.start();
        QTRY_VERIFY(paths.count() >= 1);
        // Without a backend nothing is known about the network, and the path reported then must
        // not read as offline.
        if (!QtNetworkPathMonitor::ensureBackend())
            QCOMPARE(paths.first().at(0).value<NetworkPath>().status, NetworkPath::Status::Satisfied);
        monitor.cancel();
    }
};

QTEST_GUILESS_MAIN(TestNetworkReachability)
#include "tst_network_reachability.moc"
