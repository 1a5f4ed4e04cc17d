/*
 * Checks how PermissionWatcherService reads permissions through a probe, keeps the last known
 * values in the settings, asks for missing grants and polls until they arrive. A Launch bundles a
 * watcher with scripted and recording collaborators; two of them over one settings path play two
 * consecutive runs of the program. Tests set up the probe and settings first, then call make() and
 * start(). Time moves only when a test advances the ManualClock, and its pendingCount() tells
 * whether a polling window is open.
 */
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedPermissionProbe.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Mic = PermissionProbe::MicrophoneAuthorization;
using Speech = PermissionProbe::SpeechAuthorization;
using Listen = PermissionProbe::ListenEventAccess;
using Status = PermissionStatus;

Q_DECLARE_METATYPE(Mic)
Q_DECLARE_METATYPE(Speech)
Q_DECLARE_METATYPE(Listen)
Q_DECLARE_METATYPE(std::optional<Listen>)

namespace
{
// One launch's worth of collaborators over a settings file that outlives launches.
struct Launch {
    explicit Launch(const QString &settingsPath)
        : settings(settingsPath)
    {
    }

    // Separate from the constructor because the watcher reads the stored snapshot before start(),
    // so settings have to be filled in first. The reference lasts as long as this Launch, or until
    // make() is called again.
    PermissionWatcherService &make()
    {
        watcher = std::make_unique<PermissionWatcherService>(probe, settings, clock, coordinator, analytics, events);
        return *watcher;
    }

    SettingsStore settings;
    ManualClock clock;
    ServiceHealthCoordinator coordinator{clock};
    ScriptedPermissionProbe probe;
    RecordingAnalyticsSink analytics;
    RecordingEventLog events;
    // Declared last so that it is destroyed first, while the collaborators it was built with still
    // exist.
    std::unique_ptr<PermissionWatcherService> watcher;
};

// The order is microphone, accessibility, speech, input, whereas rows() lists speech before
// accessibility. All four share one type, so the compiler does not catch a swap.
PermissionSnapshot snapshotOf(Status microphone, Status accessibility, Status speech, Status input)
{
    return {microphone, accessibility, speech, input};
}

// The stored keys, spelt out: earlier versions wrote them and later ones must read them.
const QString snapshotKey = u"nolvar.permissions.snapshot.v1"_s;
const QString snapshotUpdatedAtKey = u"nolvar.permissions.snapshot.updatedAt"_s;
// The value stored here contains the executable's hash, which the identity tests look for in the
// text.
const QString identityKey = u"nolvar.permissions.lastTCCIdentity.v3"_s;
const QString manualResetRequiredKey = u"nolvar.permissions.manualResetRequired"_s;

const PermissionSnapshot allGranted = snapshotOf(Status::Granted, Status::Granted, Status::Granted, Status::Granted);
}

class TestPermissionWatcher : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // QTest runs all slots on one object, so the count keeps rising and each launch gets a
    // settings file of its own. A reused name would let one test's stored snapshot leak into the
    // next.
    int m_launches = 0;

    std::unique_ptr<Launch> launch()
    {
        return std::make_unique<Launch>(m_dir.filePath(u"settings-%1.conf"_s.arg(++m_launches)));
    }

    static PermissionSnapshot stored(SettingsStore &settings)
    {
        // A missing or unreadable entry becomes the default snapshot, so a match with allGranted
        // also shows that something was stored.
        return PermissionSnapshot::fromJson(settings.data(snapshotKey)).value_or(PermissionSnapshot{});
    }

private Q_SLOTS:
    void storedSnapshotShowsUntilTheFirstRefresh()
    {
        auto l = launch();
        // Written before make(), since the stored values must show without start() having been
        // called.
        l->settings.setValue(snapshotKey, allGranted.toJson());
        l->probe.speech = Speech::Unavailable;
        auto &watcher = l->make();

        QCOMPARE(watcher.snapshot(), allGranted);
        QVERIFY(watcher.snapshotIsCached());
        QCOMPARE(watcher.currentHealth(), ServiceHealth::notStarted());

        watcher.start();
        // Nothing concrete was read for speech in this launch, so it shows unknown...
        QCOMPARE(watcher.snapshot(), snapshotOf(Status::Granted, Status::Granted, Status::Unknown, Status::Granted));
        QVERIFY(!watcher.snapshotIsCached());
        QVERIFY(watcher.hasCompletedInitialRefresh());
        // ...while the stored copy keeps the last known value and is not rewritten.
        QCOMPARE(stored(l->settings), allGranted);
        // The timestamp was never set up by this test, so its absence shows that the refresh did
        // not write.
        QVERIFY(!l->settings.contains(snapshotUpdatedAtKey));
    }

    // Unlike the test above, speech was read as granted earlier in this launch, so that value is
    // there to be kept.
    void unknownReadNeverReplacesAConcreteStatus()
    {
        auto l = launch();
        auto &watcher = l->make();
        QSignalSpy live(&watcher, &PermissionWatcherService::liveSnapshotDidRefresh);
        watcher.start();
        QCOMPARE(stored(l->settings), allGranted);

        l->probe.speech = Speech::Unavailable;
        watcher.forceRefresh();

        // The same refresh is seen in two ways: the snapshot and the stored copy hold on to the
        // granted value, while the signal, runtimeStatus() and the health go by the unknown read.
        QCOMPARE(watcher.snapshot(), allGranted);
        QCOMPARE(live.last().at(0).value<PermissionSnapshot>().speechRecognition, Status::Unknown);
        QCOMPARE(stored(l->settings), allGranted);
        QCOMPARE(watcher.runtimeStatus(Permission::SpeechRecognition), Status::Unknown);
        QCOMPARE(watcher.currentHealth(), ServiceHealth::degraded(u"Optional permissions pending: Speech Recognition"_s));
    }

    void readsAndHealth_data()
    {
        QTest::addColumn<Mic>("microphone");
        QTest::addColumn<Speech>("speech");
        QTest::addColumn<bool>("accessibility");
        // preflight and check are two separate answers about keyboard input. A true preflight
        // settles it as granted, and check matters only when preflight is false.
        QTest::addColumn<bool>("preflight");
        QTest::addColumn<Listen>("check");
        QTest::addColumn<PermissionSnapshot>("expected");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<ServiceHealth>("health");

        // The check says denied on purpose: with a true preflight it must not be consulted or, at
        // least, must not count.
        QTest::newRow("all granted") << Mic::Authorized << Speech::Authorized << true << true << Listen::Denied << allGranted << false
                                     << ServiceHealth::running();
        // Trouble with the microphone is fatal, whereas the other three permissions can only
        // degrade the health.
        QTest::newRow("microphone denied")
            << Mic::Denied << Speech::Authorized << true << true << Listen::Granted
            << snapshotOf(Status::Denied, Status::Granted, Status::Granted, Status::Granted) << false
            << ServiceHealth::fatal(
                   u"Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted."_s);
        QTest::newRow("microphone restricted reads as denied")
            << Mic::Restricted << Speech::Authorized << true << true << Listen::Granted
            << snapshotOf(Status::Denied, Status::Granted, Status::Granted, Status::Granted) << false
            << ServiceHealth::fatal(
                   u"Microphone permission denied. Open your desktop’s Sound settings → Input and choose a microphone that is not muted."_s);
        QTest::newRow("microphone never asked")
            << Mic::NotDetermined << Speech::Authorized << true << true << Listen::Granted
            << snapshotOf(Status::NotDetermined, Status::Granted, Status::Granted, Status::Granted) << false
            << ServiceHealth::fatal(u"Microphone permission not yet requested"_s);
        // An unreachable microphone is fatal too, with a text of its own, so that it is not
        // mistaken for a denial.
        QTest::newRow("microphone unreachable")
            << Mic::Unavailable << Speech::Authorized << true << true << Listen::Granted
            << snapshotOf(Status::Unknown, Status::Granted, Status::Granted, Status::Granted) << false
            << ServiceHealth::fatal(u"Microphone permission state unknown"_s);
        // The names follow the order of rows(), not the field order of the snapshot. Restricted
        // speech reads as denied, and a Listen::Unknown check reads as not determined.
        QTest::newRow("optional grants pending, named in order")
            << Mic::Authorized << Speech::Restricted << false << false << Listen::Unknown
            << snapshotOf(Status::Granted, Status::Denied, Status::Denied, Status::NotDetermined) << false
            << ServiceHealth::degraded(
                   u"Optional permissions pending: Speech Recognition, Accessibility, Keyboard Access"_s);
        // The check says granted but the preflight does not, so the status is denied and the grant
        // is flagged as stale. No other row sets that flag.
        QTest::newRow("input allowed in settings but not in force")
            << Mic::Authorized << Speech::Authorized << true << false << Listen::Granted
            << snapshotOf(Status::Granted, Status::Granted, Status::Granted, Status::Denied) << true
            << ServiceHealth::degraded(u"Optional permissions pending: Keyboard Access"_s);
        // An unavailable check gives Unknown, which still counts as pending in the health text.
        QTest::newRow("input check without an answer")
            << Mic::Authorized << Speech::NotDetermined << true << false << Listen::Unavailable
            << snapshotOf(Status::Granted, Status::Granted, Status::NotDetermined, Status::Unknown) << false
            << ServiceHealth::degraded(u"Optional permissions pending: Speech Recognition, Keyboard Access"_s);
    }

    void readsAndHealth()
    {
        QFETCH(Mic, microphone);
        QFETCH(Speech, speech);
        QFETCH(bool, accessibility);
        QFETCH(bool, preflight);
        QFETCH(Listen, check);
        QFETCH(PermissionSnapshot, expected);
        QFETCH(bool, stale);
        QFETCH(ServiceHealth, health);

        auto l = launch();
        l->probe.microphone = microphone;
        l->probe.speech = speech;
        l->probe.accessibility = accessibility;
        l->probe.listenPreflight = preflight;
        l->probe.listenCheck = check;
        auto &watcher = l->make();
        // The first refresh happens inside start(), so the probe has to be fully set up by now,
        // and the results can be read without running events.
        watcher.start();

        QCOMPARE(watcher.snapshot(), expected);
        QCOMPARE(watcher.inputMonitoringGrantLooksStale(), stale);
        QCOMPARE(watcher.currentHealth(), health);
    }

    void rows()
    {
        auto l = launch();
        auto &watcher = l->make();
        watcher.start();
        // Everything is granted by the probe's defaults, which the other tests also build on by
        // changing only what they need.
        for (const PermissionRowState &row : watcher.rows()) {
            QCOMPARE(row.actionLabel(), u"GRANTED"_s);
            QVERIFY(row.isLive);
        }

        l->probe.microphone = Mic::Denied;
        l->probe.accessibility = false;
        l->probe.speech = Speech::NotDetermined;
        // Preflight false with a granted check makes the stale case, which gives the fourth row
        // its special subtitle below.
        l->probe.listenPreflight = false;
        l->probe.listenCheck = Listen::Granted;
        watcher.forceRefresh();
        const QList<PermissionRowState> rows = watcher.rows();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0].permission, Permission::Microphone);
        // A denied microphone can only be changed in the settings, while the undecided speech
        // permission in the next row can still be prompted for.
        QCOMPARE(rows[0].actionKind(), PermissionActionKind::OpenSettings);
        QCOMPARE(rows[0].actionLabel(), u"Open Settings"_s);
        QCOMPARE(rows[1].permission, Permission::SpeechRecognition);
        QCOMPARE(rows[1].actionLabel(), u"Allow"_s);
        QCOMPARE(rows[2].permission, Permission::Accessibility);
        QCOMPARE(rows[2].actionLabel(), u"Open Settings"_s);
        QCOMPARE(rows[3].actionLabel(), u"Open Settings"_s);
        QVERIFY(rows[3].subtitle.startsWith(u"Your desktop allows this"_s));

        // Accessibility cannot be prompted for even when nothing was decided.
        PermissionRowState undecided{Permission::Accessibility, Status::NotDetermined, {}, {}, false};
        QCOMPARE(undecided.actionKind(), PermissionActionKind::OpenSettings);

        // Keyboard mode leaves one of the four permissions out; wake word mode needs them all, as
        // the check on missing permissions below shows.
        QCOMPARE(watcher.requiredRows(AlwaysListenMode::Keyboard).size(), 3);
        // Row order, not the order asked in.
        const auto first = watcher.runtimeFirstMissingRequiredRow(QList<Permission>{Permission::Accessibility, Permission::Microphone});
        QVERIFY(first);
        // Accessibility was asked for first and is missing too, but the microphone's row comes
        // earlier.
        QCOMPARE(first->permission, Permission::Microphone);
        QCOMPARE(watcher.runtimeMissingRequiredPermissions(AlwaysListenMode::WakeWord), allPermissions());
        // Speech is missing at this point as well, yet keyboard mode does not list it among its
        // audio permissions.
        QCOMPARE(watcher.runtimeMissingAudioPermissions(AlwaysListenMode::Keyboard), QList<Permission>{Permission::Microphone});
    }

    void grantsSeenHappeningAreReported()
    {
        auto l = launch();
        l->probe.microphone = Mic::NotDetermined;
        l->probe.accessibility = false;
        auto &watcher = l->make();
        watcher.start();
        // Speech and input are already granted at the first read, and that alone must not be
        // reported.
        QVERIFY(l->analytics.events.isEmpty());

        l->probe.microphone = Mic::Authorized;
        l->probe.accessibility = true;
        watcher.forceRefresh();
        // Two of the four changed from missing to granted, so there are two events and two funnel
        // steps, microphone first.
        QCOMPARE(l->analytics.events.size(), 2);
        QCOMPARE(l->analytics.events[0].first, u"permission_granted"_s);
        QCOMPARE(l->analytics.events[0].second, (QVariantMap{{u"permission"_s, u"microphone"_s}}));
        QCOMPARE(l->analytics.events[1].second, (QVariantMap{{u"permission"_s, u"accessibility"_s}}));
        QCOMPARE(l->analytics.funnel, (QStringList{u"perm_granted_microphone"_s, u"perm_granted_accessibility"_s}));

        // A grant made while nobody watched (first read of a launch) is not reported.
        auto next = launch();
        next->make().start();
        QVERIFY(next->analytics.events.isEmpty());
        QVERIFY(next->analytics.funnel.isEmpty());
    }

    void microphoneRequestIsSharedAndFollowedByAWindow()
    {
        auto l = launch();
        l->probe.microphone = Mic::NotDetermined;
        // Keeps the prompt open until completePendingRequests(), so the second request falls
        // within the first.
        l->probe.holdRequests = true;
        auto &watcher = l->make();
        watcher.start();

        auto first = watcher.requestIfPossible(Permission::Microphone);
        auto second = watcher.requestIfPossible(Permission::Microphone);
        QCoreApplication::processEvents();
        l->probe.completePendingRequests();
        // Both callers have to finish although the probe was asked once. A second caller left
        // waiting would hang here.
        QCoro::waitFor(first);
        QCoro::waitFor(second);

        QCOMPARE(l->probe.microphoneRequests, 1);
        QCOMPARE(watcher.snapshot().microphone, Status::Granted);
        QVERIFY(l->probe.openedSettings.isEmpty());
        // Granted by the prompt: no window keeps polling.
        QCOMPARE(l->clock.pendingCount(), 0);
    }

    // A denial cannot be prompted away, so the request opens the settings pane and starts a
    // polling window instead.
    void deniedMicrophoneOpensItsPaneAndPollsUntilGranted()
    {
        auto l = launch();
        l->probe.microphone = Mic::Denied;
        auto &watcher = l->make();
        watcher.start();

        QCoro::waitFor(watcher.requestIfPossible(Permission::Microphone));
        QCOMPARE(l->probe.openedSettings, QList<Permission>{Permission::Microphone});
        QCOMPARE(l->probe.microphoneRequests, 0);
        QCOMPARE(l->clock.pendingCount(), 1);

        l->clock.advance(PermissionWatcherService::pollIntervalMs);
        // A tick that still finds the permission denied must leave the window open for the next
        // one.
        QCOMPARE(watcher.snapshot().microphone, Status::Denied);
        l->probe.microphone = Mic::Authorized;
        l->clock.advance(PermissionWatcherService::pollIntervalMs);
        QCOMPARE(watcher.snapshot().microphone, Status::Granted);
        QCOMPARE(watcher.currentHealth(), ServiceHealth::running());
        // The tick that saw the grant also closed the window, long before its time ran out.
        QCOMPARE(l->clock.pendingCount(), 0);
    }

    void accessibilityPromptsOnceThenOpensSettings()
    {
        auto l = launch();
        l->probe.accessibility = false;
        auto &watcher = l->make();
        watcher.start();

        // The status reads denied even before the first prompt, so the watcher cannot tell from it
        // whether the user was asked. It has to remember that it prompted.
        QCoro::waitFor(watcher.requestIfPossible(Permission::Accessibility));
        QCOMPARE(l->probe.accessibilityPrompts, 1);
        QVERIFY(l->probe.openedSettings.isEmpty());

        QCoro::waitFor(watcher.requestIfPossible(Permission::Accessibility));
        QCOMPARE(l->probe.accessibilityPrompts, 1);
        QCOMPARE(l->probe.openedSettings, QList<Permission>{Permission::Accessibility});

        // Forgetting the account forgets that the prompt was shown.
        watcher.resetPermissionStateForAccountDeletion();
        QCoro::waitFor(watcher.requestIfPossible(Permission::Accessibility));
        // The count rises from 1 to 2, so the request after the reset prompted again instead of
        // opening the pane.
        QCOMPARE(l->probe.accessibilityPrompts, 2);
    }

    void inputMonitoringRequest_data()
    {
        QTest::addColumn<Listen>("check");
        // What the check answers once the request was made. Left empty, the earlier answer stays.
        QTest::addColumn<std::optional<Listen>>("checkAfterRequest");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("requestsAfterTwoPresses");
        QTest::addColumn<int>("panesAfterFirstPress");

        const std::optional<Listen> unchanged;
        // The first press asks and opens nothing. The second press finds that it has already asked
        // and opens the pane, giving one request and one pane in the end.
        QTest::newRow("undecided, answer no, still undecided") << Listen::Unknown << unchanged << false << 1 << 0;
        // The refusal is visible right after the request, so the first press already opens the
        // pane, and the second opens it again: one request, two panes.
        QTest::newRow("undecided, refused at the request") << Listen::Unknown << std::optional(Listen::Denied) << false << 1 << 1;
        QTest::newRow("denied goes straight to settings") << Listen::Denied << unchanged << false << 0 << 1;
        // The permission is already allowed in the settings, so asking again would change nothing
        // and the first press goes there directly.
        QTest::newRow("allowed in settings but not in force") << Listen::Granted << unchanged << false << 0 << 1;
    }

    void inputMonitoringRequest()
    {
        QFETCH(Listen, check);
        QFETCH(std::optional<Listen>, checkAfterRequest);
        QFETCH(bool, answer);
        QFETCH(int, requestsAfterTwoPresses);
        QFETCH(int, panesAfterFirstPress);

        auto l = launch();
        l->probe.listenPreflight = false;
        l->probe.listenCheck = check;
        l->probe.listenRequestAnswer = answer;
        l->probe.listenCheckAfterRequest = checkAfterRequest;
        auto &watcher = l->make();
        watcher.start();

        QCoro::waitFor(watcher.requestIfPossible(Permission::InputMonitoring));
        QCOMPARE(l->probe.openedSettings.size(), panesAfterFirstPress);
        // Whatever the first press did, a window now waits for the grant.
        QCOMPARE(l->clock.pendingCount(), 1);
        QCoro::waitFor(watcher.requestIfPossible(Permission::InputMonitoring));
        QCOMPARE(l->probe.listenRequests, requestsAfterTwoPresses);
        // Whatever the first press did, the second one adds exactly one pane.
        QCOMPARE(l->probe.openedSettings.size(), panesAfterFirstPress + 1);
        QCOMPARE(l->probe.openedSettings.last(), Permission::InputMonitoring);
    }

    void speechPressedTwiceWhileThePromptIsUpPromptsOnce()
    {
        auto l = launch();
        l->probe.speech = Speech::NotDetermined;
        l->probe.speechAfterRequest = Speech::Denied;
        l->probe.holdRequests = true;
        auto &watcher = l->make();
        watcher.start();

        auto first = watcher.requestIfPossible(Permission::SpeechRecognition);
        // Made before the first prompt is answered, so it has to join that request and not start
        // its own.
        auto second = watcher.requestIfPossible(Permission::SpeechRecognition);
        l->probe.completePendingRequests();
        QCoro::waitFor(first);
        QCoro::waitFor(second);

        QCOMPARE(l->probe.speechRequests, 1);
        QCOMPARE(watcher.snapshot().speechRecognition, Status::Denied);
        // Still missing: a window polls for it.
        QCOMPARE(l->clock.pendingCount(), 1);
        // The window ends when its time is up, although speech is still denied. Polling must not
        // go on without limit.
        l->clock.advance(PermissionWatcherService::requestWindowMs);
        QCOMPARE(l->clock.pendingCount(), 0);
    }

    void activationWindows()
    {
        auto l = launch();
        auto &watcher = l->make();
        watcher.applicationDidBecomeActive(); // not started: not observing
        // The count of accessibility reads serves as a count of refreshes throughout this test.
        QCOMPARE(l->probe.accessibilityReads, 0);

        watcher.start();
        const int readsAfterStart = l->probe.accessibilityReads;
        // Everything granted: one refresh, no timer.
        watcher.applicationDidBecomeActive();
        QCOMPARE(l->probe.accessibilityReads, readsAfterStart + 1);
        QCOMPARE(l->clock.pendingCount(), 0);

        // Settings in front while a grant is missing: close polling, shown within one interval.
        l->probe.accessibility = false;
        // An ordinary application coming to the front starts no window, even with a grant missing.
        watcher.applicationDidActivate(u"org.kde.konsole"_s);
        QCOMPARE(l->clock.pendingCount(), 0);
        // The sound settings count as the desktop's settings: the microphone is granted there.
        watcher.applicationDidActivate(u"pavucontrol"_s);
        QCOMPARE(l->clock.pendingCount(), 1);
        // Ten seconds pass without the grant, and the window must outlast them for the next tick
        // to notice the change.
        l->clock.advance(10'000);
        l->probe.accessibility = true;
        l->clock.advance(PermissionWatcherService::pollIntervalMs);
        QCOMPARE(watcher.snapshot().accessibility, Status::Granted);
        QCOMPARE(l->clock.pendingCount(), 0);

        watcher.stop();
        l->probe.accessibility = false;
        watcher.applicationDidActivate(u"org.gnome.Settings"_s);
        // The grant is missing and a settings window is in front, which would start polling if the
        // watcher had not been stopped.
        QCOMPARE(l->clock.pendingCount(), 0);
    }

    // Opens a long window, then a short one inside it, and checks that polling ends at the end of
    // the long one.
    void aShortWindowNeverShortensALongOne()
    {
        auto l = launch();
        l->probe.microphone = Mic::Denied;
        auto &watcher = l->make();
        watcher.start();

        QCoro::waitFor(watcher.requestIfPossible(Permission::Microphone)); // 120 s
        l->clock.advance(1'000);
        watcher.applicationDidBecomeActive(); // 2 s
        // Now 6 s have passed. The short window, opened at 1 s, would have ended at 3 s, so a
        // timer still pending belongs to the long one.
        l->clock.advance(5'000);
        QCOMPARE(l->clock.pendingCount(), 1);
        // Brings the total to one poll interval short of requestWindowMs: the 6'000 already spent
        // are taken off. The next advance reaches the end exactly.
        l->clock.advance(PermissionWatcherService::requestWindowMs - 6'000 - PermissionWatcherService::pollIntervalMs);
        QCOMPARE(l->clock.pendingCount(), 1);
        l->clock.advance(PermissionWatcherService::pollIntervalMs);
        QCOMPARE(l->clock.pendingCount(), 0);
        // Still denied, so the window closed because of time and not because of a grant.
        QCOMPARE(watcher.snapshot().microphone, Status::Denied);
    }

    void lifecycle()
    {
        auto l = launch();
        auto &watcher = l->make();
        // Constructing the watcher registers it; the test does not do so itself.
        QCOMPARE(l->coordinator.snapshots().size(), 1);
        QCOMPARE(l->coordinator.snapshots().constFirst().serviceID, u"permission_watcher"_s);

        watcher.start();
        QCOMPARE(watcher.currentHealth(), ServiceHealth::running());
        l->probe.microphone = Mic::Denied;
        // Opens a polling window so that stop() has a timer to cancel.
        QCoro::waitFor(watcher.requestIfPossible(Permission::Microphone));
        QCOMPARE(l->clock.pendingCount(), 1);

        watcher.stop();
        QCOMPARE(watcher.currentHealth(), ServiceHealth::notStarted());
        QVERIFY(!watcher.hasCompletedInitialRefresh());
        QCOMPARE(l->clock.pendingCount(), 0);
        // Without a refresh the runtime reads know only the microphone.
        QCOMPARE(watcher.runtimeStatus(Permission::Accessibility), Status::Unknown);
        QCOMPARE(watcher.runtimeStatus(Permission::Microphone), Status::Denied);

        // A restart from the stopped state has to start the watcher, not only cycle one that is
        // running.
        QVERIFY(QCoro::waitFor(l->coordinator.restartService(u"permission_watcher"_s)));
        QVERIFY(watcher.isStarted());
        // The microphone is still denied, so a fatal health here shows that the restart read the
        // permissions anew.
        QCOMPARE(watcher.currentHealth().kind(), ServiceHealth::Kind::Fatal);
    }

    void readsArePublishedWhenTheyArrive()
    {
        auto l = launch();
        // With reads held, answers arrive only at completeRead(), which lets the test look at the
        // time between asking and answering.
        l->probe.holdReads = true;
        l->probe.accessibility = false;
        auto &watcher = l->make();
        QSignalSpy live(&watcher, &PermissionWatcherService::liveSnapshotDidRefresh);

        // Nothing is published before the first answers are in.
        watcher.start();
        QVERIFY(!watcher.hasCompletedInitialRefresh());
        QCOMPARE(watcher.currentHealth(), ServiceHealth::notStarted());
        QCOMPARE(live.count(), 0);
        l->probe.completeRead();
        QVERIFY(watcher.hasCompletedInitialRefresh());
        QCOMPARE(watcher.snapshot().accessibility, Status::Denied);
        QCOMPARE(live.count(), 1);

        // A grant that lands between two ticks closes its window without waiting for the next.
        QCoro::waitFor(watcher.requestIfPossible(Permission::Accessibility));
        QCOMPARE(l->probe.accessibilityPrompts, 1);
        QCOMPARE(l->clock.pendingCount(), 1);
        l->probe.accessibility = true;
        // The clock is not advanced, so it is the arriving answer and not a timer tick that closes
        // the window.
        l->probe.completeRead();
        QCOMPARE(watcher.snapshot().accessibility, Status::Granted);
        QCOMPARE(l->clock.pendingCount(), 0);

        // A read the probe makes on its own (a device came or went) is published too.
        l->probe.microphone = Mic::Denied;
        // Emitted by the test in the probe's place, with no refresh asked for by the watcher.
        Q_EMIT l->probe.readsRefreshed();
        QCOMPARE(watcher.snapshot().microphone, Status::Denied);

        // Answers that arrive after a stop are not published.
        watcher.forceRefresh();
        // The stop falls between the request for a read and its answer, so the late answer meets a
        // watcher that is no longer started.
        watcher.stop();
        l->probe.completeRead();
        QVERIFY(!watcher.hasCompletedInitialRefresh());
        QCOMPARE(watcher.currentHealth(), ServiceHealth::notStarted());
    }

    void readinessReadsTheRegisteredWatcher()
    {
        auto l = launch();
        l->probe.microphone = Mic::Denied;
        auto &watcher = l->make();
        watcher.start();
        // Lets the coordinator take in the health that changed during start() before it is asked
        // for the readiness.
        QCoreApplication::processEvents();

        // No permissions are passed, so the microphone state has to come from the watcher
        // registered with the coordinator.
        const DictationReadiness readiness = l->coordinator.readinessForMode(AlwaysListenMode::Keyboard);
        QCOMPARE(readiness, DictationReadiness::unavailable(BlockReason::MicDenied));
        // Compared on its own because equality of readiness values does not look at the fix.
        QCOMPARE(readiness.fix(), FixAction::openMicrophoneSettings());
    }

    void identityChangesAcrossLaunches_data()
    {
        QTest::addColumn<QString>("nextPath");
        QTest::addColumn<QString>("nextHash");
        QTest::addColumn<bool>("changed");

        QTest::newRow("same build, same place") << u"/opt/nolvar/bin/nolvar"_s << u"ab12"_s << false;
        QTest::newRow("updated in place") << u"/opt/nolvar/bin/nolvar"_s << u"cd34"_s << true;
        // The hash is the same and only the path differs: either one changing makes a new
        // identity.
        QTest::newRow("moved") << u"/home/u/nolvar/nolvar"_s << u"ab12"_s << true;
    }

    void identityChangesAcrossLaunches()
    {
        QFETCH(QString, nextPath);
        QFETCH(QString, nextHash);
        QFETCH(bool, changed);

        // Both launches need the same file, so the path is built here instead of through launch(),
        // which would give each its own.
        const QString settingsPath = m_dir.filePath(u"identity-%1.conf"_s.arg(++m_launches));
        {
            // The scope ends the first launch, its settings store included, before the second one
            // opens the file.
            Launch first(settingsPath);
            auto &watcher = first.make();
            watcher.start();
            // With no stored identity there is nothing to compare, so a first launch does not
            // count as a change.
            QVERIFY(!watcher.identityChangedOnThisLaunch());
            QVERIFY(!watcher.hasUnstablePermissionIdentity());
            QVERIFY(first.events.entries().isEmpty());
            QVERIFY(first.settings.string(identityKey).contains(u"ab12"_s));
        }

        Launch next(settingsPath);
        // The path and the hash come from the row; the first launch ran with the probe's default
        // identity, whose hash is ab12.
        next.probe.identity = {nextPath, nextHash};
        auto &watcher = next.make();
        watcher.start();
        QCOMPARE(watcher.identityChangedOnThisLaunch(), changed);
        const auto logged = next.events.entries();
        QCOMPARE(logged.size(), changed ? 1 : 0);
        if (changed) {
            QCOMPARE(logged[0].kind, EventKind::perfStep);
            QCOMPARE(logged[0].payload.value(u"step"_s), u"permission_tcc_identity_warning"_s);
            QCOMPARE(logged[0].payload.value(u"cd_hash"_s), nextHash);
            QCOMPARE(logged[0].payload.value(u"is_adhoc"_s), false);
        }
        // A restart in the same launch keeps what the first start found.
        QCoro::waitFor(watcher.restart());
        // By now the new identity has replaced the stored one, and comparing again would find no
        // difference. The result of the first start has to be remembered.
        QCOMPARE(watcher.identityChangedOnThisLaunch(), changed);
    }

    void identityCheckWaitsForTheExecutablesHash()
    {
        const QString settingsPath = m_dir.filePath(u"identity-%1.conf"_s.arg(++m_launches));
        {
            // Stores the default identity with the hash ab12 for the next launch to differ from.
            Launch first(settingsPath);
            first.make().start();
        }

        Launch next(settingsPath);
        next.probe.identity = {u"/opt/nolvar/bin/nolvar"_s, u"cd34"_s};
        // Keeps the identity unread after start(), as when hashing the executable takes longer
        // than reading the permissions.
        next.probe.holdIdentity = true;
        auto &watcher = next.make();
        QSignalSpy diagnosticChanged(&watcher, &PermissionWatcherService::diagnosticChanged);
        watcher.start();
        // Nothing is compared, stored or logged against an identity not read yet.
        QVERIFY(!watcher.identityChangedOnThisLaunch());
        QVERIFY(next.events.entries().isEmpty());
        QVERIFY(next.settings.string(identityKey).contains(u"ab12"_s));
        // Until the read is done the diagnostic shows a placeholder, and diagnosticChanged
        // announces when it is replaced.
        QCOMPARE(watcher.diagnostic().identifier, u"unknown"_s);

        next.probe.completeIdentityRead();
        QCOMPARE(diagnosticChanged.size(), 1);
        QVERIFY(watcher.identityChangedOnThisLaunch());
        QCOMPARE(next.events.entries().size(), 1);
        QCOMPARE(next.events.entries()[0].payload.value(u"cd_hash"_s), u"cd34"_s);
        // Stored only after the comparison; the other way round, the new hash would be compared
        // with itself and no change found.
        QVERIFY(next.settings.string(identityKey).contains(u"cd34"_s));
        QCOMPARE(watcher.diagnostic().imageSha256, u"cd34"_s);
    }

    void unreadableIdentityIsUnstableAndNeverStored()
    {
        auto l = launch();
        // The path is known but the hash is missing, which is enough to make the identity
        // unusable.
        l->probe.identity = {u"/opt/nolvar/bin/nolvar"_s, std::nullopt};
        auto &watcher = l->make();
        watcher.start();
        QVERIFY(watcher.hasUnstablePermissionIdentity());
        QVERIFY(!watcher.identityChangedOnThisLaunch());
        // Storing it would give the next launch an identity without a hash to compare with.
        QVERIFY(!l->settings.contains(identityKey));
        // An unstable identity is logged although it does not count as changed.
        QCOMPARE(l->events.entries().size(), 1);
        QCOMPARE(l->events.entries()[0].payload.value(u"signing_id"_s), u"unknown"_s);
    }

    void resetForgetsEverythingLocal()
    {
        auto l = launch();
        l->settings.setValue(manualResetRequiredKey, true);
        auto &watcher = l->make();
        // Nothing read yet: nothing is written.
        QVERIFY(!l->settings.contains(snapshotKey));
        watcher.start();
        QVERIFY(l->settings.contains(identityKey));
        QSignalSpy live(&watcher, &PermissionWatcherService::liveSnapshotDidRefresh);
        // Both spies are made after start(), so they record only what the reset and the refresh
        // after it do.
        QSignalSpy written(&l->settings, &SettingsStore::changed);

        watcher.resetPermissionStateForAccountDeletion();

        // The refresh that follows stores a snapshot again, so looking at the settings afterwards
        // would not show that the old one was touched. The change signals do.
        QVERIFY(written.contains(QVariantList{snapshotKey}));
        QVERIFY(written.contains(QVariantList{snapshotUpdatedAtKey}));
        // The refresh does not write the identity back, so its absence can be checked directly.
        QVERIFY(!l->settings.contains(identityKey));
        // The first signal carries the emptied snapshot, so listeners drop the old values. The
        // second carries the values read again.
        QCOMPARE(live.size(), 2);
        QCOMPARE(live[0].at(0).value<PermissionSnapshot>(), PermissionSnapshot{});
        // start() on a first launch with a readable identity logs nothing, so the single entry
        // comes from the reset.
        QCOMPARE(l->events.entries().size(), 1);
        QCOMPARE(l->events.entries()[0].payload.value(u"step"_s), u"permission_account_delete_cache_reset"_s);
        // The refresh that follows reads and stores again.
        QCOMPARE(watcher.snapshot(), allGranted);
        QCOMPARE(stored(l->settings), allGranted);

        watcher.clearManualPermissionResetRequired();
        // The fallback is true, so false can only come from a stored value. A removed key would
        // give true and fail here.
        QCOMPARE(l->settings.boolean(manualResetRequiredKey, true), false);
    }
};

// As in the other tests, a QCoreApplication is enough, since settings panes and prompts are played
// by the probe.
QTEST_GUILESS_MAIN(TestPermissionWatcher)
#include "tst_permission_watcher.moc"
