// The permission gate and banner over the real permission watcher and a scripted probe: the rows
// each listening mode requires, the summary and Continue label, release once everything is
// granted, and the banner's first missing permission.
#include "CompanionWorld.h"

#include "Companion/Shared/PermissionBannerModel.h"
#include "Companion/Shared/PermissionGateModel.h"
#include "Companion/Shared/PermissionPresentation.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Mic = PermissionProbe::MicrophoneAuthorization;
using Speech = PermissionProbe::SpeechAuthorization;

Q_DECLARE_METATYPE(AlwaysListenMode)

namespace
{
// Turns the integer under each row's permission key back into the enum and takes its short name.
// Row order is kept, so comparing the result with a list checks both which rows appear and in what
// order.
QStringList rowTitles(const PermissionGateModel &gate)
{
    QStringList titles;
    for (const QVariant &row : gate.rows())
        titles << PermissionPresentation::shortName(static_cast<Permission>(row.toMap().value(u"permission"_s).toInt()));
    return titles;
}
}

// Each test declares its world before the model, so the model is destroyed first. Probe answers
// set before construction give the starting state; answers changed later are followed by
// forceRefresh so that the watcher reads them again.
class TestPermissionGate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every case runs with speech recognition denied and the other permissions left as the world
    // sets them. Where the speech row is listed it therefore blocks Continue; where it is not, the
    // gate counts as complete.
    void rowsPerMode_data()
    {
        QTest::addColumn<AlwaysListenMode>("mode");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("continueLabel");
        QTest::addColumn<bool>("wakeSummary");
        const QStringList all{u"mic"_s, u"speech"_s, u"accessibility"_s, u"keyboard access"_s};
        const QStringList keyboard{u"mic"_s, u"accessibility"_s, u"keyboard access"_s};
        QTest::newRow("wake word") << AlwaysListenMode::WakeWord << false << all << u"Still need: speech"_s << true;
        QTest::newRow("always on") << AlwaysListenMode::AlwaysOn << false << all << u"Still need: speech"_s << false;
        QTest::newRow("keyboard") << AlwaysListenMode::Keyboard << false << keyboard << u"Continue to Nolvar"_s << false;
        // A paused wake word needs the same rows as keyboard mode, so the denied speech permission
        // no longer holds the gate and the wake word summary is gone.
        QTest::newRow("paused wake word") << AlwaysListenMode::WakeWord << true << keyboard << u"Continue to Nolvar"_s
                                          << false;
    }
    void rowsPerMode()
    {
        QFETCH(AlwaysListenMode, mode);
        QFETCH(bool, paused);
        QFETCH(QStringList, rows);
        QFETCH(QString, continueLabel);
        QFETCH(bool, wakeSummary);
        CompanionWorld world;
        world.modes.mode = mode;
        world.modes.paused = paused;
        world.probe.speech = Speech::Denied;
        world.refreshPermissions();
        PermissionGateModel gate;
        QCOMPARE(rowTitles(gate), rows);
        QCOMPARE(gate.continueLabel(), continueLabel);
        // The expected flag is derived from the label: "Still need: speech" means false, and only
        // the Continue text means true. Label and flag must therefore agree in every case.
        QCOMPARE(gate.requiredGranted(), continueLabel == u"Continue to Nolvar"_s);
        QCOMPARE(gate.summary().contains(u"Wake Word needs Microphone and Speech Recognition"_s), wakeSummary);
    }

    void beforeTheFirstRefreshEverythingIsChecking()
    {
        CompanionWorld world;
        // No refreshPermissions call follows, so the gate is built without a finished reading. The
        // rows must show the neutral checking state instead of the microphone's denial.
        world.probe.holdReads = true;
        world.probe.microphone = Mic::Denied;
        PermissionGateModel gate;
        QCOMPARE(gate.summary(), u"Checking the current permission state for this mode."_s);
        for (const QVariant &row : gate.rows()) {
            QCOMPARE(row.toMap().value(u"actionElement"_s).toString(), u"checking"_s);
            QCOMPARE(row.toMap().value(u"dotTone"_s).toString(), u"muted"_s);
        }
        // The gate asks for the first read once when it comes on screen.
        const int before = world.probe.refreshes;
        gate.appeared();
        QCOMPARE(world.probe.refreshes, before + 1);
    }

    // Two required permissions are missing and are granted one at a time. The signal must stay
    // silent after the first grant and arrive after the second without another continueNow() call.
    void continuesOnceEverythingRequiredIsGranted()
    {
        CompanionWorld world;
        world.modes.mode = AlwaysListenMode::WakeWord;
        world.probe.microphone = Mic::Denied;
        world.probe.accessibility = false;
        world.refreshPermissions();
        PermissionGateModel gate;
        QSignalSpy continued(&gate, &PermissionGateModel::continueRequested);
        QCOMPARE(gate.continueLabel(), u"Still need: mic and accessibility"_s);
        // toMap() gives a copy, so this map keeps the state at this moment; the check after the
        // grants has to fetch the row again.
        const QVariantMap mic = gate.rows().constFirst().toMap();
        QCOMPARE(mic.value(u"dotTone"_s).toString(), u"denied"_s);
        QCOMPARE(mic.value(u"actionElement"_s).toString(), u"button"_s);
        // Continue does nothing while something is missing.
        gate.continueNow();
        QVERIFY(continued.isEmpty());

        world.probe.microphone = Mic::Authorized;
        world.watcher.forceRefresh();
        QTRY_COMPARE(gate.continueLabel(), u"Still need: accessibility"_s);
        QVERIFY(continued.isEmpty());
        world.probe.accessibility = true;
        world.watcher.forceRefresh();
        QTRY_COMPARE(continued.size(), 1);
        QCOMPARE(gate.continueLabel(), u"Continue to Nolvar"_s);
        QCOMPARE(gate.rows().constFirst().toMap().value(u"actionElement"_s).toString(), u"granted"_s);
    }

    void aModeNeedingLessReleasesTheGate()
    {
        CompanionWorld world;
        world.modes.mode = AlwaysListenMode::WakeWord;
        world.probe.speech = Speech::Denied;
        world.refreshPermissions();
        PermissionGateModel gate;
        QSignalSpy continued(&gate, &PermissionGateModel::continueRequested);
        // Speech stays denied throughout; dropping it from the required rows is what completes the
        // gate. The count is read with no event loop turn in between, so the signal has to be sent
        // during switchMode.
        world.modes.switchMode(AlwaysListenMode::Keyboard);
        QCOMPARE(continued.size(), 1);
    }

    void rowButtonAsksTheWatcher()
    {
        CompanionWorld world;
        world.probe.microphone = Mic::NotDetermined;
        world.refreshPermissions();
        PermissionGateModel gate;
        QCOMPARE(gate.rows().constFirst().toMap().value(u"actionLabel"_s).toString(), u"Allow"_s);
        // request() takes a plain integer, so a value outside the enum such as 42 can reach it and
        // must be ignored.
        gate.request(static_cast<int>(Permission::Microphone));
        QCOMPARE(world.probe.microphoneRequests, 1);
        // The answer comes on a later turn and reaches the rows.
        QTest::qWait(20);
        QCOMPARE(gate.rows().constFirst().toMap().value(u"actionElement"_s).toString(), u"granted"_s);
        // The waiting request resumes one turn after the answer; on a busy machine the wait above
        // can end first, and the world must not go while it still waits.
        QCoreApplication::sendPostedEvents();
        // Out of range: nothing is asked.
        gate.request(42);
        QCOMPARE(world.probe.microphoneRequests, 1);
    }

    void identityRowsNameTheRunningBuild()
    {
        CompanionWorld world;
        PermissionGateModel gate;
        QStringList labels;
        for (const QVariant &row : gate.diagnosticRows())
            labels << row.toMap().value(u"label"_s).toString();
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments. The order matters too, since the next check finds the executable at index 1.
        QCOMPARE(labels, (QStringList{u"Application ID"_s, u"Executable"_s, u"Version"_s, u"SHA-256"_s}));
        QCOMPARE(gate.diagnosticRows().at(1).toMap().value(u"value"_s).toString(), u"/opt/nolvar/bin/nolvar"_s);
    }

    void bannerNamesTheFirstMissingPermission()
    {
        CompanionWorld world;
        world.probe.accessibility = false;
        // Both listening answers are negative here and accessibility is missing as well, so the
        // banner has two candidates and must pick accessibility first.
        world.probe.listenPreflight = false;
        world.probe.listenCheck = PermissionProbe::ListenEventAccess::Denied;
        world.refreshPermissions();
        PermissionBannerModel banner;
        QVERIFY(banner.isVisible());
        QCOMPARE(banner.permission(), static_cast<int>(Permission::Accessibility));
        QVERIFY(banner.title().endsWith(u" is required."_s));
        QCOMPARE(banner.tint(), u"pink"_s);
        QCOMPARE(banner.ctaTitle(), u"Open Settings"_s);
        banner.request();
        QTRY_VERIFY(!world.probe.openedSettings.isEmpty() || world.probe.accessibilityPrompts > 0);

        QSignalSpy changed(&banner, &PermissionBannerModel::changed);
        world.probe.accessibility = true;
        world.watcher.forceRefresh();
        QTRY_COMPARE(banner.permission(), static_cast<int>(Permission::InputMonitoring));
        QCOMPARE(banner.tint(), u"amber"_s);
        QVERIFY(!changed.isEmpty());
        // Only the preflight answer changes; listenCheck still says Denied. A positive preflight
        // is therefore enough to count the permission as granted, and with nothing missing the
        // banner hides.
        world.probe.listenPreflight = true;
        world.watcher.forceRefresh();
        QTRY_VERIFY(!banner.isVisible());
    }
};

QTEST_MAIN(TestPermissionGate)
#include "tst_permission_gate.moc"
