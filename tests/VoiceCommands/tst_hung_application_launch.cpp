// Opening an application while the desktop's session bus takes the connection and never answers,
// which holds GIO's start for good: the command says the application is being opened, not that it
// could not be, returns within the launcher's wait, and ties up none of the threads the rest of
// the process shares.
#include "Platform/Workspace/DesktopApplications.h"
#include "Platform/Workspace/GioApplicationLauncher.h"
#include "VoiceCommands/ApplicationDirectory.h"
#include "support/ManualClock.h"
#include "support/ScriptedWorkspace.h"

#include <QCoro/QCoroTask>

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace Qt::StringLiterals;

class TestHungApplicationLaunch : public QObject
{
    Q_OBJECT

    static constexpr int waitMs = 300;
    QTemporaryDir m_folder;
    // Accepts the bus connection and never says a word.
    QLocalServer m_silentBus;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_silentBus.listen(m_folder.filePath(u"bus"_s)));
        // Before GIO's first look at the session bus, which it keeps for the process's lifetime.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(m_silentBus.fullServerName()));
        QVERIFY(QDir().mkpath(m_folder.filePath(u"applications"_s)));
        QFile entry(m_folder.filePath(u"applications/org.example.Slow.desktop"_s));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Slow Notes\nExec=true\nDBusActivatable=true\n");
    }

    void aLaunchThatHangsIsNoFailure()
    {
        ScriptedWorkspace workspace;
        GioApplicationLauncher launcher(waitMs);
        ManualClock clock;
        const QStringList folders{m_folder.filePath(u"applications"_s)};
        ApplicationDirectory applications(workspace, launcher, clock,
                                          [folders] { return DesktopApplications::scan(folders, u"en_US"_s); });
        const int poolBusyBefore = QThreadPool::globalInstance()->activeThreadCount();
        for (int attempt = 0; attempt < 2; ++attempt) {
            QElapsedTimer elapsed;
            elapsed.start();
            const auto error = QCoro::waitFor(applications.openOrActivateApplication(u"slow notes"_s));
            QVERIFY2(!error, error ? qPrintable(error->errorDescription()) : "");
            QVERIFY2(elapsed.elapsed() < waitMs + 2000, qPrintable(QString::number(elapsed.elapsed())));
        }
        // Both starts still hang, each on a thread of its own.
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), poolBusyBefore);
    }
};

QTEST_GUILESS_MAIN(TestHungApplicationLaunch)
#include "tst_hung_application_launch.moc"
