// The app state as the container builds it: after the store, and saying when the store fell back
// to memory.
#include "App/Container/Container.h"
#include "App/State/AppState.h"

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
};

QTEST_GUILESS_MAIN(TestAppStateSlot)
#include "tst_app_state_slot.moc"
