// The permission rows under a refused mode switch, over the real watcher on a scripted probe: a
// permission drops out only once a live read found it granted, and each row's button asks for
// its own permission.
#include "Companion/Settings/VoiceLab/VoiceLabBlockerRows.h"
#include "Core/SettingsStore.h"
#include "Health/MicrophonePermissionService.h"
#include "Health/PermissionSettings.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "support/ManualClock.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedPermissionProbe.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Mic = PermissionProbe::MicrophoneAuthorization;
using Speech = PermissionProbe::SpeechAuthorization;
using Listen = PermissionProbe::ListenEventAccess;

// QTest::addColumn and QFETCH pass these enums through Qt's metatype system, and
// Q_DECLARE_METATYPE has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Mic)
Q_DECLARE_METATYPE(Speech)
Q_DECLARE_METATYPE(Listen)

namespace
{
// The rows carry their permission as an int inside a QVariantMap and request() is called with that
// int, so the test compares ints throughout and casts back only to search openedSettings.
constexpr int microphone = int(Permission::Microphone);
constexpr int speech = int(Permission::SpeechRecognition);
constexpr int accessibility = int(Permission::Accessibility);
constexpr int inputMonitoring = int(Permission::InputMonitoring);

// How often the probe was asked for `permission`, by a prompt or by opening its settings.
int timesAsked(const ScriptedPermissionProbe &probe, int permission)
{
    // The last branch takes whatever is not one of the first three, so this may only be called
    // with the four constants above; another value would silently count the listen requests.
    const int prompts = permission == microphone ? probe.microphoneRequests
        : permission == speech                   ? probe.speechRequests
        : permission == accessibility            ? probe.accessibilityPrompts
                                                 : probe.listenRequests;
    // Prompts and opened settings pages are added up, so the count rises whichever of the two ways
    // a request takes.
    return prompts + int(probe.openedSettings.count(static_cast<Permission>(permission)));
}

int timesAskedInAll(const ScriptedPermissionProbe &probe)
{
    int all = 0;
    for (const int permission : {microphone, speech, accessibility, inputMonitoring})
        all += timesAsked(probe, permission);
    return all;
}

// The order of the rows is kept, so comparing the result with the expected list checks the order
// as well as which permissions are there.
QList<int> permissionsOf(const QVariantList &rows)
{
    QList<int> permissions;
    for (const QVariant &row : rows)
        permissions.append(row.toMap().value(u"permission"_s).toInt());
    return permissions;
}
}

class TestVoiceLabBlockerRows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void rowsShowWhatIsNotGrantedLiveAndAskForIt_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("readLive");
        QTest::addColumn<Mic>("mic");
        QTest::addColumn<Speech>("speechAnswer");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<Listen>("listen");
        QTest::addColumn<QList<int>>("shown");

        // The stored grants come from an earlier launch; until a read of this one confirms
        // them, every permission the mode needs is shown.
        QTest::newRow("stored grants never confirmed")
            << u"keyboard"_s << false << Mic::Denied << Speech::Denied << false << Listen::Denied
            << QList<int>{microphone, accessibility, inputMonitoring};
        // Speech is refused here as well, but the keyboard mode does not need it, so input
        // monitoring is the only row left.
        QTest::newRow("live grants drop out") << u"keyboard"_s << true << Mic::Authorized << Speech::Denied << true
                                              << Listen::Denied << QList<int>{inputMonitoring};
        // NotDetermined counts as not granted, just as Denied does, so a permission nobody has
        // been asked about still gets its row.
        QTest::newRow("wake word needs speech too")
            << u"wake_word"_s << true << Mic::NotDetermined << Speech::NotDetermined << true << Listen::Granted
            << QList<int>{microphone, speech};
        QTest::newRow("all refused, the last one included")
            << u"wake_word"_s << true << Mic::Denied << Speech::Denied << false << Listen::Denied
            << QList<int>{microphone, speech, accessibility, inputMonitoring};
        QTest::newRow("an unknown mode reads as keyboard")
            << u"sideways"_s << true << Mic::Denied << Speech::Denied << false << Listen::Denied
            << QList<int>{microphone, accessibility, inputMonitoring};
        // With no rows the request loop does not run, and both prompt counts are then compared as
        // 0 with 0.
        QTest::newRow("everything granted live") << u"wake_word"_s << true << Mic::Authorized << Speech::Authorized
                                                 << true << Listen::Granted << QList<int>{};
    }
    void rowsShowWhatIsNotGrantedLiveAndAskForIt()
    {
        QFETCH(QString, mode);
        QFETCH(bool, readLive);
        QFETCH(Mic, mic);
        QFETCH(Speech, speechAnswer);
        QFETCH(bool, trusted);
        QFETCH(Listen, listen);
        QFETCH(QList<int>, shown);

        // The file is named after the data row, so no row starts with a snapshot that another one
        // left in the shared directory.
        SettingsStore settings(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".conf"_s));
        const PermissionSnapshot allGranted{PermissionStatus::Granted, PermissionStatus::Granted,
                                            PermissionStatus::Granted, PermissionStatus::Granted};
        // Every permission is stored as granted before the watcher exists, so a row that shows up
        // below proves that the stored answer alone was not believed.
        settings.set(PermissionSettings::snapshot, allGranted.toJson());
        ManualClock clock;
        ServiceHealthCoordinator coordinator{clock};
        ScriptedPermissionProbe probe;
        probe.microphone = mic;
        probe.speech = speechAnswer;
        probe.accessibility = trusted;
        // The preflight can only say yes or no, so it is true for Granted alone; listenCheck
        // carries the full answer.
        probe.listenPreflight = listen == Listen::Granted;
        probe.listenCheck = listen;
        RecordingAnalyticsSink analytics;
        RecordingEventLog events;
        // Declared after everything passed to it, the watcher is destroyed before them, and the
        // blocker rows and spies declared later go before the watcher.
        PermissionWatcherService watcher(probe, settings, clock, coordinator, analytics, events);
        if (readLive) {
            watcher.forceRefresh();
            QTRY_VERIFY(watcher.hasCompletedInitialRefresh());
        }

        VoiceLabBlockerRows blockers(&watcher);
        blockers.setMode(mode);
        const QList<int> rows = permissionsOf(blockers.rows());
        QCOMPARE(rows, shown);

        // Both spies exist before the first request, so no answer can arrive uncounted.
        QSignalSpy microphoneAnswered(&watcher.microphonePermissionService(),
                                      &MicrophonePermissionService::requestFinished);
        QSignalSpy speechAnswered(&watcher, &PermissionWatcherService::speechRequestFinished);
        // The loop runs over the copy taken above, so a change of the live rows during the
        // requests cannot alter what is asked.
        for (const int permission : rows) {
            const int before = timesAsked(probe, permission);
            blockers.request(permission);
            QTRY_VERIFY(timesAsked(probe, permission) > before);
        }
        // The prompts answer on a later turn; the requests end before the watcher does.
        QTRY_COMPARE(microphoneAnswered.count(), probe.microphoneRequests);
        // A request that only opened the settings page raises no prompt count, so this waits for
        // exactly as many answers as there were prompts.
        QTRY_COMPARE(speechAnswered.count(), probe.speechRequests);
        const int asked = timesAskedInAll(probe);
        blockers.request(-1);
        blockers.request(inputMonitoring + 1);
        // One turn of the event loop lets a queued request reach the probe before the total is
        // compared again.
        QCoreApplication::processEvents();
        QCOMPARE(timesAskedInAll(probe), asked);
    }
};

QTEST_MAIN(TestVoiceLabBlockerRows)
#include "tst_voice_lab_blocker_rows.moc"
