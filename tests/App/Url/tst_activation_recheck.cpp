// Becoming the active application: nothing is compared before the first permission read; after
// it every missing grant is logged and reported on each activation (as revoked only once it was
// seen in force), a microphone not yet asked for is not; the gate and the devices are refreshed afterwards, the route only when hands-free is wanted.
#include "App/Url/ActivationRecheck.h"
#include "Health/PermissionStatusReader.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedListeningModes.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The data tables below pass these enums through QTest::addColumn and QFETCH, which store each
// cell by its Qt meta-type.
Q_DECLARE_METATYPE(Permission)
Q_DECLARE_METATYPE(AlwaysListenMode)

namespace
{
// Stands in for the system's permission answers. A test edits the table between activations to
// imitate a user granting or withdrawing access while the program runs.
class FourPermissions final : public PermissionStatusReader
{
public:
    // Everything starts granted, so a test changes only the permission it is about and any warning
    // it sees comes from that change.
    QHash<Permission, PermissionStatus> statuses{{Permission::Microphone, PermissionStatus::Granted},
                                                 {Permission::Accessibility, PermissionStatus::Granted},
                                                 {Permission::SpeechRecognition, PermissionStatus::Granted},
                                                 {Permission::InputMonitoring, PermissionStatus::Granted}};
    // Looks the answer up on every call, so an edit made after the fixture is built is seen at the
    // next activation.
    PermissionStatus runtimeStatus(Permission permission) const override { return statuses.value(permission); }
    // Stays Authorized whatever the table says about the microphone. The microphone rows expect
    // different results for Denied, Unknown and NotDetermined, so those results have to come from
    // runtimeStatus.
    MicrophonePermissionState microphoneState() const override { return MicrophonePermissionState::Authorized; }
};

// Wires one recheck to recording fakes. The lambdas capture this, so a fixture has to stay at the
// address where it was built; each test keeps its own as a local.
struct Fixture {
    FourPermissions permissions;
    ScriptedListeningModes modes;
    RecordingEventLog events;
    RecordingFaultReporter faults;
    // Read through a lambda at call time, so a test can switch it off after construction and
    // before the first activation.
    bool readOnce = true;
    // Shared by the gate and device callbacks, so it records their order as well as the fact that
    // they ran.
    QStringList calls;
    // Declared last so that it is destroyed first, while the fakes and the flag it was given are
    // still alive.
    std::unique_ptr<ActivationRecheck> recheck;

    Fixture()
    {
        // Initialised by position. The gate and devices lambdas look alike, so keep them in this
        // order; the test that compares the list with gate, devices would fail if they were
        // swapped.
        ActivationRecheck::Services services{permissions,
                                             [this] { return readOnce; },
                                             modes,
                                             [this] { calls << u"gate"_s; },
                                             [this] { calls << u"devices"_s; },
                                             events,
                                             faults};
        recheck = std::make_unique<ActivationRecheck>(std::move(services));
    }
};
}

class TestActivationRecheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty step marks a row where the activation must log only its own check and capture no
    // fault.
    void missingGrantsAreLoggedAndReported_data()
    {
        QTest::addColumn<Permission>("permission");
        QTest::addColumn<PermissionStatus>("status");
        QTest::addColumn<QString>("step"); // empty: nothing reported
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("statusValue"); // empty: none in the payload

        // The empty last cell is deliberate: the accessibility warning carries no status, while
        // the other three permissions name theirs.
        QTest::newRow("accessibility denied") << Permission::Accessibility << PermissionStatus::Denied
                                              << u"accessibility_permission_lost_mid_session"_s
                                              << u"permission.accessibility_lost"_s << QString();
        // Not having been asked still counts as missing here, unlike the microphone row with the
        // same status further down.
        QTest::newRow("input monitoring not asked") << Permission::InputMonitoring << PermissionStatus::NotDetermined
                                                    << u"input_monitoring_permission_lost_mid_session"_s
                                                    << u"permission.input_monitoring_lost"_s << u"notDetermined"_s;
        QTest::newRow("input monitoring granted") << Permission::InputMonitoring << PermissionStatus::Granted
                                                 << QString() << QString() << QString();
        QTest::newRow("microphone denied") << Permission::Microphone << PermissionStatus::Denied
                                           << u"microphone_permission_lost_mid_session"_s
                                           << u"permission.microphone_lost"_s << u"denied"_s;
        // A status that cannot be read is treated as a missing grant and not as a granted one.
        QTest::newRow("microphone unreadable") << Permission::Microphone << PermissionStatus::Unknown
                                               << u"microphone_permission_lost_mid_session"_s
                                               << u"permission.microphone_lost"_s << u"unknown"_s;
        // The one ungranted microphone status that stays silent: the user has not been asked yet,
        // so there is nothing to warn about.
        QTest::newRow("microphone not asked yet") << Permission::Microphone << PermissionStatus::NotDetermined
                                                  << QString() << QString() << QString();
        QTest::newRow("speech denied") << Permission::SpeechRecognition << PermissionStatus::Denied
                                       << u"speech_recognition_permission_lost_mid_session"_s
                                       << u"permission.speech_recognition_lost"_s << u"denied"_s;
    }

    void missingGrantsAreLoggedAndReported()
    {
        QFETCH(Permission, permission);
        QFETCH(PermissionStatus, status);
        QFETCH(QString, step);
        QFETCH(QString, signature);
        QFETCH(QString, statusValue);
        Fixture f;
        f.permissions.statuses[permission] = status;
        // Two activations with the same status show that a repeated warning is not suppressed.
        for (int activation = 0; activation < 2; ++activation)
            f.recheck->applicationDidBecomeActive();

        const QStringList steps = f.events.steps();
        // Holds for the silent rows too: the check itself is logged on each activation, whether or
        // not a grant is missing.
        QCOMPARE(steps.count(u"app_did_become_active_permission_check"_s), 2);
        if (step.isEmpty()) {
            // With the two checks already counted, a total of two leaves no room for a warning
            // step.
            QCOMPARE(steps.size(), 2);
            QVERIFY(f.faults.captures().isEmpty());
            return;
        }
        // Every activation while it stays missing.
        QCOMPARE(steps, (QStringList{u"app_did_become_active_permission_check"_s, step,
                                     u"app_did_become_active_permission_check"_s, step}));
        // Entry 0 is the first activation's check, so entry 1 is the warning that follows it.
        const auto warning = f.events.entries().at(1);
        QCOMPARE(warning.kind, EventKind::update);
        QVERIFY(warning.message.contains(u"in your desktop's privacy settings"_s));
        // A key absent from the payload gives an invalid QVariant, whose toString() is empty. That
        // is how the accessibility row, with its empty expected value, passes without a status.
        QCOMPARE(warning.payload.value(u"status"_s).toString(), statusValue);
        QCOMPARE(f.faults.captures().size(), 2);
        QCOMPARE(f.faults.captures().at(0).signature, signature);
        QCOMPARE(f.faults.captures().at(0).error.domain, u"warning"_s);
        QCOMPARE(f.faults.captures().at(0).extra.value(u"status"_s).toString(), statusValue);
    }

    // A new user who never granted a permission has had nothing taken away: the warning says the
    // grant is missing. Only a grant this run saw in force reads as revoked.
    void aGrantNeverSeenIsMissingOneTakenAwayIsRevoked_data()
    {
        QTest::addColumn<Permission>("permission");
        QTest::addColumn<PermissionStatus>("status");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("revoked");

        QTest::newRow("accessibility") << Permission::Accessibility << PermissionStatus::Denied
                                       << u"ACCESSIBILITY PERMISSION MISSING — paste actions will fail. User must grant "
                                          u"accessibility access in your desktop's privacy settings."_s
                                       << u"ACCESSIBILITY PERMISSION REVOKED — paste actions will fail. User must "
                                          u"re-grant accessibility access in your desktop's privacy settings."_s;
        QTest::newRow("accessibility not asked") << Permission::Accessibility << PermissionStatus::NotDetermined
                                                 << u"ACCESSIBILITY PERMISSION MISSING — paste actions will fail. User "
                                                    u"must grant accessibility access in your desktop's privacy "
                                                    u"settings."_s
                                                 << u"ACCESSIBILITY PERMISSION REVOKED — paste actions will fail. User "
                                                    u"must re-grant accessibility access in your desktop's privacy "
                                                    u"settings."_s;
        // For this permission both texts say MISSING; a grant that was seen before changes only
        // "must grant" to "must re-grant".
        QTest::newRow("input monitoring") << Permission::InputMonitoring << PermissionStatus::NotDetermined
                                          << u"INPUT MONITORING PERMISSION MISSING — global hotkey and autocomplete "
                                             u"keyboard capture may fail. User must grant input monitoring in your "
                                             u"desktop's privacy settings."_s
                                          << u"INPUT MONITORING PERMISSION MISSING — global hotkey and autocomplete "
                                             u"keyboard capture may fail. User must re-grant input monitoring in your "
                                             u"desktop's privacy settings."_s;
        QTest::newRow("microphone") << Permission::Microphone << PermissionStatus::Denied
                                    << u"MICROPHONE PERMISSION MISSING — voice features will fail. User must grant "
                                       u"microphone access in your desktop's privacy settings."_s
                                    << u"MICROPHONE PERMISSION REVOKED — voice features will fail. User must re-grant "
                                       u"microphone access in your desktop's privacy settings."_s;
        QTest::newRow("speech recognition") << Permission::SpeechRecognition << PermissionStatus::Unknown
                                            << u"SPEECH RECOGNITION PERMISSION MISSING — wake-word/end-word features "
                                               u"will fail. User must grant speech recognition in your desktop's "
                                               u"privacy settings."_s
                                            << u"SPEECH RECOGNITION PERMISSION REVOKED — wake-word/end-word features "
                                               u"will fail. User must re-grant speech recognition in your desktop's "
                                               u"privacy settings."_s;
    }

    // Runs the same lost status through two histories, one where the grant was never in force and
    // one where it was, and compares the full wording.
    void aGrantNeverSeenIsMissingOneTakenAwayIsRevoked()
    {
        QFETCH(Permission, permission);
        QFETCH(PermissionStatus, status);
        QFETCH(QString, missing);
        QFETCH(QString, revoked);
        // Keeps only the update entries. The check is logged as a perfStep on every activation and
        // would otherwise sit between the warnings.
        const auto warnings = [](const RecordingEventLog &events) {
            QStringList messages;
            for (const auto &entry : events.entries(EventKind::update))
                messages << entry.message;
            return messages;
        };

        Fixture newUser;
        newUser.permissions.statuses[permission] = status;
        newUser.recheck->applicationDidBecomeActive();
        // The second activation proves that having looked once is not enough: after a first look
        // that found the grant absent, the wording must still be "missing".
        newUser.recheck->applicationDidBecomeActive();
        QCOMPARE(warnings(newUser.events), (QStringList{missing, missing}));

        Fixture granted;
        // This activation has to come before the status changes, because it is where the recheck
        // sees the grant in force. Without it the next one would give the "missing" text.
        granted.recheck->applicationDidBecomeActive();
        QVERIFY(warnings(granted.events).isEmpty());
        granted.permissions.statuses[permission] = status;
        granted.recheck->applicationDidBecomeActive();
        QCOMPARE(warnings(granted.events), QStringList{revoked});
    }

    void theCheckLogsEachPermissionsWord()
    {
        Fixture f;
        // Mixes the statuses so that each payload field has to come from its own permission.
        // Accessibility stays granted, which makes the two boolean fields differ.
        f.permissions.statuses[Permission::Microphone] = PermissionStatus::NotDetermined;
        f.permissions.statuses[Permission::SpeechRecognition] = PermissionStatus::Denied;
        f.permissions.statuses[Permission::InputMonitoring] = PermissionStatus::Denied;
        f.recheck->applicationDidBecomeActive();
        // Speech recognition and input monitoring are denied here and produce warnings as well,
        // but the check is logged ahead of them.
        const auto check = f.events.entries().at(0);
        QCOMPARE(check.kind, EventKind::perfStep);
        QCOMPARE(check.message, u"App became active — re-checked critical permissions"_s);
        // Compares the whole map, so an added or renamed key fails too. Accessibility and input
        // monitoring appear as booleans, the other two as status words: a denied input monitoring
        // is false, a denied speech recognition is "denied".
        QCOMPARE(check.payload, (QVariantMap{{u"step"_s, u"app_did_become_active_permission_check"_s},
                                             {u"accessibility_granted"_s, true},
                                             {u"input_monitoring_granted"_s, false},
                                             {u"microphone_status"_s, u"notDetermined"_s},
                                             {u"speech_recognition_status"_s, u"denied"_s}}));
    }

    void beforeTheFirstReadNothingIsCheckedButTheRestRuns()
    {
        Fixture f;
        f.readOnce = false;
        // Would cause a warning if the check ran, so the empty log below shows that the check was
        // skipped and not merely that all was well.
        f.permissions.statuses[Permission::Accessibility] = PermissionStatus::Denied;
        f.recheck->applicationDidBecomeActive();
        QVERIFY(f.events.entries().isEmpty());
        // Still empty right after the call: the gate and the devices are refreshed later from the
        // event loop, not inside applicationDidBecomeActive().
        QVERIFY(f.calls.isEmpty());
        // QTRY_COMPARE keeps processing events until the list matches or its timeout ends, which
        // lets the deferred work run. The exact list also fixes the order, gate before devices.
        QTRY_COMPARE(f.calls, (QStringList{u"gate"_s, u"devices"_s}));
    }

    // Keyboard is the mode without hands-free listening; the wake word and always-on modes both
    // need the route looked at again.
    void theRouteIsReevaluatedOnlyWhenHandsFreeIsWanted_data()
    {
        QTest::addColumn<AlwaysListenMode>("mode");
        QTest::addColumn<bool>("reevaluated");
        QTest::newRow("keyboard") << AlwaysListenMode::Keyboard << false;
        QTest::newRow("wake word") << AlwaysListenMode::WakeWord << true;
        QTest::newRow("always on") << AlwaysListenMode::AlwaysOn << true;
    }

    void theRouteIsReevaluatedOnlyWhenHandsFreeIsWanted()
    {
        QFETCH(AlwaysListenMode, mode);
        QFETCH(bool, reevaluated);
        Fixture f;
        f.modes.mode = mode;
        f.recheck->applicationDidBecomeActive();
        // Waits for the deferred work first. Checked straight after the call, the keyboard row's
        // empty list would prove nothing, since nothing deferred would have run yet.
        QTRY_VERIFY(f.calls.contains(u"devices"_s));
        // The reason string is part of the expectation, and the exact list also rules out a second
        // reevaluation for the same activation.
        QCOMPARE(f.modes.calls, reevaluated ? QStringList{u"reevaluate:active_state_route_refresh"_s} : QStringList{});
    }
};

// Provides a QCoreApplication, whose event loop the deferred refreshes need, without requiring a
// display. The moc include after it is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestActivationRecheck)
#include "tst_activation_recheck.moc"
