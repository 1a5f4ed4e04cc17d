#include "App/AppDelegate.h"
#include "App/Container/Container.h"
#include "AppState/AppState.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Triggers/Coordinator/DictationCoordinator.h"
#include "Networking/BackendNotifications.h"
#include "Suggestions/DictionarySuggestionService.h"
#include "TextDelivery/NolvarClipboardHotkeyService.h"
#include "support/AppLaunchOrder.h"
#include "support/PrivateUserFolders.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The application's own container after a real launch: what sign-out stops, what sign-in starts
// again, and which refused dictations bring the window forward.
class TestSessionRuntime : public QObject
{
    Q_OBJECT

    // Made first, so the test's settings and stores go into it from the start.
    PrivateUserFolders m_userFolders;

    QTemporaryDir m_runtime;
    AppDelegate *m_delegate = nullptr;
    std::unique_ptr<QSignalSpy> m_launchWindowRequests;

    // The events the event log journaled so far, in order.
    QList<QJsonObject> journaledEvents()
    {
        Container &c = Container::shared();
        if (auto *journal = c.debugLogService().journal())
            journal->waitUntilIdle();
        QList<QJsonObject> events;
        QFile file(m_runtime.filePath(u"nolvar/nolvar-debug.jsonl"_s));
        if (!file.open(QIODevice::ReadOnly))
            return events;
        while (!file.atEnd())
            events << QJsonDocument::fromJson(file.readLine()).object();
        return events;
    }

    // Their messages.
    QStringList journaled()
    {
        QStringList messages;
        for (const QJsonObject &event : journaledEvents())
            messages << event.value(u"msg"_s).toString();
        return messages;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_userFolders.isValid());
        QStandardPaths::setTestModeEnabled(true);
        // A journal of this test's own, away from the other tests of the run.
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        Container &c = Container::shared();
        c.settings().setValue(u"nolvar.environmentMode"_s, u"away"_s);
        m_delegate = new AppDelegate(c, this);
        m_launchWindowRequests = std::make_unique<QSignalSpy>(m_delegate, &AppDelegate::companionWindowRequested);
        m_delegate->didFinishLaunching();
    }

    void unfinishedOnboardingOpensTheWindowOnceAtLaunch()
    {
        // This run's settings have never seen onboarding finished: the new user is shown it.
        QTRY_COMPARE(m_launchWindowRequests->count(), 1);
        QTest::qWait(0);
        QCOMPARE(m_launchWindowRequests->count(), 1);
        m_launchWindowRequests.reset();
    }

    void launchEndsAtHome()
    {
        QCOMPARE(Container::shared().settings().value(u"nolvar.environmentMode"_s).toString(), u"home"_s);
        const QStringList messages = journaled();
        QVERIFY(messages.contains(u"Launch: mode=keyboard"_s));
        // Nothing crashed before this run: the acoustic wake lane stays on.
        QVERIFY(Container::shared().settings().value(u"nolvar.acousticV2.enabled"_s, true).toBool());
        QVERIFY(!Container::shared().settings().contains(u"nolvar.acousticV2.quarantinedBuild"_s));
        QCOMPARE(messages.filter(u"Launch step: "_s).constLast(), u"Launch step: environment_mode_home"_s);
        QVERIFY(Container::shared().dictationCoordinator().isStarted());
        QVERIFY(Container::shared().dictionarySuggestionService().isPeriodicScanRunning());
    }

    void signOutHardStopsAndSignInStartsAgain()
    {
        Container &c = Container::shared();
        c.appState().setDictationPhase(DictationPhase::result(u"hello"_s, u"Hello."_s));

        QVERIFY(c.nolvarClipboardHotkeyService().isRunning());
        Q_EMIT c.backendNotifications().userSessionDidEnd();
        QVERIFY(!c.dictationCoordinator().isStarted());
        // A signed-out user's clipboard hotkeys would still paste through a stopped runtime.
        QVERIFY(!c.nolvarClipboardHotkeyService().isRunning());
        // Nor does the daily scan read the dictation history with nobody signed in.
        QVERIFY(!c.dictionarySuggestionService().isPeriodicScanRunning());
        QCOMPARE(c.appState().dictationPhase(), DictationPhase::idle());
        QVERIFY(journaled().contains(u"Voice runtime hard-stopped on sign-out"_s));
        // Wake-word detection ends with the session, its shutdown included.
        QVERIFY(journaled().contains(u"Wake-word detector shutdown complete"_s));

        Q_EMIT c.backendNotifications().userSessionDidExchangeTokens();
        // The restart runs on a later turn, once the announcement has gone round.
        QVERIFY(!c.dictationCoordinator().isStarted());
        QTRY_VERIFY(c.dictationCoordinator().isStarted());
        QVERIFY(c.nolvarClipboardHotkeyService().isRunning());
        QVERIFY(c.dictionarySuggestionService().isPeriodicScanRunning());
        QVERIFY(journaled().contains(u"Voice runtime started on sign-in"_s));
    }

    void refusedDictationOpensTheWindowOnlyForHandStarts_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<bool>("opens");
        QTest::newRow("hotkey") << QVariant(u"hotkey"_s) << true;
        QTest::newRow("island retry") << QVariant(u"island.retry"_s) << true;
        QTest::newRow("wake word") << QVariant(u"wake_word"_s) << false;
        QTest::newRow("onboarding") << QVariant(u"onboarding_wake_word"_s) << false;
        QTest::newRow("not text") << QVariant(7) << false;
        QTest::newRow("missing") << QVariant() << false;
    }

    void refusedDictationOpensTheWindowOnlyForHandStarts()
    {
        QFETCH(QVariant, source);
        QFETCH(bool, opens);
        QSignalSpy requests(m_delegate, &AppDelegate::companionWindowRequested);
        QVariantMap info;
        if (source.isValid())
            info.insert(u"activationSource"_s, source);
        Q_EMIT Container::shared().backendNotifications().dictationDeniedNeedsSignIn(info);
        QTest::qWait(20);
        QCOMPARE(requests.count(), opens ? 1 : 0);
    }

    void exchangeFailureWhileSignedOutEndsNothing()
    {
        QSignalSpy ended(&Container::shared().backendNotifications(), &BackendNotifications::userSessionDidEnd);
        Q_EMIT Container::shared().backendNotifications().userSessionTokenExchangeFailed();
        QTest::qWait(20);
        QCOMPARE(ended.count(), 0);
    }

    void quitStopsInOrderAndFlushes()
    {
        m_delegate->willTerminate();
        const QStringList messages = journaled();
        QCOMPARE(messages.constLast(), u"App termination audio cleanup end"_s);
        // Each stop is journaled as it comes: run-time diagnostics go down with the listening
        // machinery they describe, after the ambient listener and before the input bus.
        QStringList stops;
        for (const QJsonObject &event : journaledEvents()) {
            const QJsonObject payload = event.value(u"payload"_s).toObject();
            if (payload.value(u"step"_s).toString() == u"app_termination_step"_s)
                stops << payload.value(u"name"_s).toString();
        }
        QCOMPARE(stops, AppLaunchOrder::terminationSteps);
        QVERIFY(!Container::shared().dictationCoordinator().isStarted());
        QVERIFY(!Container::shared().nolvarClipboardHotkeyService().isRunning());
        QVERIFY(!Container::shared().dictionarySuggestionService().isPeriodicScanRunning());
    }
};

QTEST_MAIN(TestSessionRuntime)
#include "tst_session_runtime.moc"
