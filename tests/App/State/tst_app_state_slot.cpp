// The app state as the container builds it: after the store, saying when the store fell back to
// memory, and reading the environment mode from the container's settings.
#include "App/Container/Container.h"
#include "AppState/AppState.h"
#include "AppState/EnvironmentMode.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestAppStateSlot : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        // The store's folder would have to live under a regular file: it cannot be opened.
        QFile blocker(m_dir.filePath(u"not-a-folder"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        qputenv("XDG_DATA_HOME", blocker.fileName().toLocal8Bit());
    }

    void reportsTheStoreFallback()
    {
        AppState &state = Container::shared().appState();
        const QStringList built = Container::shared().registry().builtSlotNames();
        QVERIFY(built.indexOf(u"modelContainer"_s) < built.indexOf(u"appState"_s));
        QVERIFY(state.persistentStoreFailed());
        QVERIFY(!state.persistentStoreFailureReason().isEmpty());
        QCOMPARE(&Container::shared().appState(), &state);
    }

    void readsTheEnvironmentModeFromTheSettings()
    {
        AppState &state = Container::shared().appState();
        EnvironmentModes::setCurrent(Container::shared().settings(), EnvironmentMode::away);
        QCOMPARE(state.environmentMode(), EnvironmentMode::away);
        EnvironmentModes::setCurrent(Container::shared().settings(), EnvironmentMode::home);
        QCOMPARE(state.environmentMode(), EnvironmentMode::home);
    }
};

QTEST_GUILESS_MAIN(TestAppStateSlot)
#include "tst_app_state_slot.moc"
