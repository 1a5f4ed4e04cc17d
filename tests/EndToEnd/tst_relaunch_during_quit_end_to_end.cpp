// A launch that comes while the running copy quits with a dictation still on its way: the quit
// waits for the dictation, and the launch that asked the copy to serve it meanwhile hears that
// it is quitting, waits for it to be gone and takes over, with the dictation's record on disk.
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "support/BuildTree.h"
#include "support/StandInTray.h"

#include <QProcess>
#include <QScopeGuard>

#include <csignal>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{
const DictationRun::Secrets secrets{u"e2e-access-Rl7q"_s, u"e2e-refresh-Wn2c"_s,
                                    u"fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210"_s};
const DictationRun::Dictation dictation{u"Send the slides to the whole team tonight."_s,
                                        u"send the slides to the whole team tonight"_s,
                                        u"Send the slides to the whole team tonight."_s};
constexpr QByteArrayView finishingLine = "[Nolvar] finishing the dictation under way before quitting";
}

class TestRelaunchDuringQuit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The running copy is held (SIGSTOP) while the launch asks it to serve, as one busy with its
    // dictation is; the quit (the session manager's SIGTERM, or the tray's Quit) reaches it with
    // the launch's request. A copy that left its stance at serving while its quit waits would
    // serve that launch, which would give way to a copy about to be gone: nothing would run.
    void aLaunchWhileADictationHoldsTheQuitTakesOver_data()
    {
        QTest::addColumn<bool>("fromTheTray");
        QTest::newRow("SIGTERM") << false;
        QTest::newRow("the tray's Quit") << true;
    }
    void aLaunchWhileADictationHoldsTheQuitTakesOver()
    {
        QFETCH(bool, fromTheTray);
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        StandInTray tray;
        if (fromTheTray) {
            if (const auto missing = StandInTray::missingFacility())
                QSKIP(qPrintable(*missing));
            QVERIFY2(tray.start(), "the stand-in tray did not come up");
        }

        DictationRun run(secrets, dictation);
        run.setAnswersHeld(true);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        const qint64 runningPid = run.processId();
        std::function<bool()> clickQuit;
        if (fromTheTray) {
            clickQuit = StandInTray::clickToSendLater(tray.iconOfProcessRegisteredAfter(0, runningPid, 30000),
                                                      u"Quit"_s);
            QVERIFY2(clickQuit, "the tray icon's menu has no Quit");
        }
        // The backend has the recording and keeps its answer back: the dictation is in flight.
        QVERIFY2(run.dictate(), qPrintable(run.failure()));

        QProcess launch;
        launch.setProgram(BuildTree::path(NOLVAR_EXECUTABLE));
        launch.setProcessEnvironment(run.environment());
        launch.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray said;
        const auto launchSays = [&](QByteArrayView text, int timeoutMs) {
            return QTest::qWaitFor(
                       [&] {
                           said += launch.readAll();
                           return said.contains(text) || launch.state() == QProcess::NotRunning;
                       },
                       timeoutMs)
                && said.contains(text);
        };
        const auto story = [&] {
            said += launch.readAll();
            return run.failure().toUtf8() + "\n--- running:\n" + run.output() + "\n--- launch:\n" + said;
        };
        const auto stopLaunch = qScopeGuard([&launch] {
            if (launch.state() != QProcess::NotRunning) {
                launch.kill();
                launch.waitForFinished(5000);
            }
        });

        const QByteArray pid = QByteArray::number(runningPid);
        ::kill(pid_t(runningPid), SIGSTOP);
        launch.start();
        const bool asked = launchSays("[Nolvar] asking pid " + pid, 30000);
        bool quitSent = true;
        if (fromTheTray)
            quitSent = clickQuit();
        else
            run.askToQuit();
        ::kill(pid_t(runningPid), SIGCONT);
        QVERIFY2(asked && quitSent, story().constData());

        // The quit waits for the dictation; the launch waits for the quit.
        QVERIFY2(QTest::qWaitFor([&] { return run.output().contains(finishingLine); }, 15000), story().constData());
        QVERIFY2(launchSays("[Nolvar] pid " + pid + " is quitting; waiting for it to end", 15000), story().constData());
        run.releaseAnswers();
        QVERIFY2(run.waitForExit(15000), story().constData());
        QVERIFY2(run.waitForHistory(dictation.polished), story().constData());

        // One copy runs: the launch, on the store on disk the quitting copy wrote last.
        QVERIFY2(launchSays("[Nolvar] started", 60000), story().constData());
        QVERIFY2(launch.state() == QProcess::Running, story().constData());
        QVERIFY2(!said.contains("Falling back to in-memory store"), story().constData());
        QVERIFY2(!said.contains("keeping pid"), story().constData());

        ::kill(pid_t(launch.processId()), SIGTERM);
        QVERIFY2(launch.waitForFinished(20000) && launch.exitCode() == 0, story().constData());
    }
};

NOLVAR_END_TO_END_MAIN(TestRelaunchDuringQuit)
#include "tst_relaunch_during_quit_end_to_end.moc"
