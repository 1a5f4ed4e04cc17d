/*
 * Runs an ApplicationShell over in-memory and scripted services and watches its signals to check
 * when fonts load, how often the memory-only notice goes out and how long the views' environment
 * lasts. Each test builds a World first and a shell over it second, so the shell is destroyed
 * before the services it uses. The test keeps hold of the World, and through it makes the store
 * fail or flips reduce motion under a living shell.
 */
#include "App/Shell/ApplicationShell.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Keychain/KeychainStorage.h"
#include "Localization/LocalizationController.h"
#include "support/InMemorySecretStore.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedReduceMotionSetting.h"

#include <QFontDatabase>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The notice that secrets live in memory only reaches the user once per run, however often the
// store is found missing and whether it went missing before or after the tray came up; the views
// are handed the desktop's reduce-motion switch.
class TestApplicationShell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    struct World {
        explicit World(const QString &settingsPath)
            : settings(settingsPath)
        {
            auto store = std::make_unique<InMemorySecretStore>();
            // Taken before the move, which leaves `store` empty. The keychain storage then owns
            // the object, so this pointer is good only while `keychain` lives.
            secrets = store.get();
            keychain = std::make_unique<KeychainStorage>(std::move(store), clock);
        }
        void loseTheSecretStore()
        {
            secrets->setForcedStatus(SecretStore::Status::Unavailable);
            // The status changes first, so that this write and read meet a store that is already
            // unavailable.
            keychain->write(u"v"_s, u"probe_item"_s);
            (void)keychain->readFresh(u"probe_item"_s);
        }

        // Declared ahead of `localization`, whose initializer takes it; members are built in
        // declaration order.
        SettingsStore settings;
        RecordingEventLog log;
        ScriptedReduceMotionSetting reduceMotion;
        ManualClock clock;
        InMemorySecretStore *secrets = nullptr;
        std::unique_ptr<KeychainStorage> keychain;
        LocalizationController localization{settings, {u"en-US"_s}, u":/i18n"_s};
    };

private Q_SLOTS:
    // First of all: the faces are registered once per process. They wait until the tray has been
    // drawn, and what waits behind the tray finds them loaded.
    void theBundledFacesAreLoadedOnlyOnceTheTrayIsShown()
    {
        World w(m_dir.filePath(u"settings-faces.conf"_s));
        const auto registered = [] { return QFontDatabase::families().contains(u"Geist"_s); };
        ApplicationShell shell(w.localization, *w.keychain, w.reduceMotion, w.log, w.clock);
        // Qt Test runs slots in declaration order, so this check relies on no earlier test having
        // loaded the faces.
        QVERIFY(!registered());
        // Both flags start opposite to the expected value, so a signal that never fires fails the
        // test too.
        bool registeredAtTrayReady = true;
        bool registeredAtTrayShown = false;
        connect(&shell, &ApplicationShell::trayReady, this, [&] { registeredAtTrayReady = registered(); });
        connect(&shell, &ApplicationShell::trayShown, this, [&] { registeredAtTrayShown = registered(); });
        QSignalSpy shown(&shell, &ApplicationShell::trayShown);
        shell.start();
        QVERIFY(!registeredAtTrayReady);
        QVERIFY(!registered());
        // The wait counts only a new emission, so it also proves that trayShown comes from the
        // event loop after start() has returned.
        QVERIFY(shown.wait(5000));
        QVERIFY(registeredAtTrayShown);
        QCOMPARE(shown.count(), 1);
    }

    void memoryOnlyNoticeGoesOutOnce_data()
    {
        QTest::addColumn<bool>("missingBeforeStart");
        QTest::newRow("found missing after the tray came up") << false;
        QTest::newRow("found missing before") << true;
    }

    void memoryOnlyNoticeGoesOutOnce()
    {
        QFETCH(bool, missingBeforeStart);
        // The flag becomes 0 or 1, giving each row its own settings file.
        World w(m_dir.filePath(u"settings-%1.conf"_s.arg(missingBeforeStart)));
        ApplicationShell shell(w.localization, *w.keychain, w.reduceMotion, w.log, w.clock);
        QSignalSpy notices(&shell, &ApplicationShell::memoryOnlyNoticeDelivered);

        if (missingBeforeStart)
            w.loseTheSecretStore();
        // A store lost before start() must not raise the notice yet.
        QCOMPARE(notices.count(), 0);
        shell.start();
        if (!missingBeforeStart)
            w.loseTheSecretStore();
        // No event loop runs in between, so the notice has to arrive within the call itself.
        QCOMPARE(notices.count(), 1);
        QVERIFY(shell.memoryOnlyNoticeShown());

        w.loseTheSecretStore();
        // Emitted by hand, so the shell hears the signal again whether or not the second loss
        // raised it.
        Q_EMIT w.keychain->memoryOnlyChanged();
        shell.start();
        QCOMPARE(notices.count(), 1);
    }

    void aWorkingStoreShowsNothing()
    {
        World w(m_dir.filePath(u"settings-ok.conf"_s));
        ApplicationShell shell(w.localization, *w.keychain, w.reduceMotion, w.log, w.clock);
        QSignalSpy notices(&shell, &ApplicationShell::memoryOnlyNoticeDelivered);
        shell.start();
        w.keychain->write(u"v"_s, u"probe_item"_s);
        QCOMPARE(notices.count(), 0);
    }

    void theViewsFollowTheDesktopsReduceMotionSwitch()
    {
        World w(m_dir.filePath(u"settings-motion.conf"_s));
        // Set before the shell exists, so the environment must pick up the starting value as well
        // as later changes.
        w.reduceMotion.set(true);
        {
            ApplicationShell shell(w.localization, *w.keychain, w.reduceMotion, w.log, w.clock);
            UiEnvironment *environment = DesignSystemServices::uiEnvironment();
            QVERIFY(environment);
            QVERIFY(environment->reduceMotion());
            QCOMPARE(environment->thermalState(), UiEnvironment::ThermalState::Nominal);
            w.reduceMotion.set(false);
            QVERIFY(!environment->reduceMotion());
        }
        // The block above has destroyed the shell, and the shared environment must go with it.
        QVERIFY(!DesignSystemServices::uiEnvironment());
    }
};

QTEST_MAIN(TestApplicationShell)
#include "tst_application_shell.moc"
