// The signed-in application left running hands-free: listening for its wake phrase, or always on
// with the owner's voiceprint saved and speaker models in place, its island shown, its window
// closed and the microphone hearing a quiet room. What it costs while nobody speaks, without and
// then with a compositing manager on the display.
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "IdleWatch.h"
#include "HandsFreeUser.h"
#include "support/BenchFigures.h"
#include "support/BuildTree.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace
{
// The compositor's first frames and the island's answer to them.
constexpr int kSettleMs = 5000;
// The listening lane's start: its models loaded, its first buffers through, its calibration done.
constexpr int kLaneStartMs = 10000;
// The listening mode under watch, as the settings file stores it.
const QString listenMode = QStringLiteral(NOLVAR_BENCH_LISTEN_MODE);
// Both modes keep the microphone open and their listening lane running in silence: that lane's
// own goal, not the closed app's.
const QString cpuGoal = u"<= 2"_s;
}

int main(int argc, char **argv)
{
    EndToEnd::prepareWindowProcess();
    QApplication app(argc, argv);
    if (!IdleWatch::canMeasure())
        return 1;
    const DictationRun::Secrets secrets{u"bench-access-4Rt8"_s, u"bench-refresh-Qm3v"_s,
                                        u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s};
    DictationRun run(secrets, DictationRun::Dictation{u"Nothing to say."_s, u"nothing to say"_s, u"Nothing to say."_s});
    // While nobody dictates, the always-open microphone asks the sound server for tenths of a
    // second, and a sound card's source wakes that often; the test feed's 20 ms writes would wake
    // the capture five times as often as any microphone does.
    run.setMicrophonePiece(std::chrono::milliseconds(100));
    // A second of the room queued every second: the microphone never falls silent to the digit.
    const QByteArray room = HandsFreeUser::quietRoomSecond();
    QTimer roomTone;
    QObject::connect(&roomTone, &QTimer::timeout, [&run, &room] { run.playToMicrophone(room); });
    const auto prepareRoom = [&run, &room, &roomTone] {
        run.playToMicrophone(room);
        roomTone.start(1000);
        return HandsFreeUser::prepare(run.home(), listenMode, BuildTree::path(NOLVAR_SPEAKER_MODEL_SCRIPT));
    };
    if (!IdleWatch::launchToRest(run, prepareRoom))
        return 1;
    const qint64 pid = run.processId();
    QTest::qWait(BenchFigures::workload(kLaneStartMs, 0));
    const QString state = u"idle_"_s + listenMode;
    // A check that the benchmark works needs only a second of each watch.
    const int seconds = BenchFigures::workload(BenchFigures::idleSeconds(), 1);
    IdleWatch::report(state, IdleWatch::watch(pid, seconds), cpuGoal);

    // The glow and shadows of a compositing desktop: the island follows the compositor on its own.
    QProcess compositor;
    compositor.start(u"xcompmgr"_s, QStringList());
    if (!compositor.waitForStarted(5000)) {
        std::fprintf(stderr, "xcompmgr did not start: %s\n", qPrintable(compositor.errorString()));
        return 1;
    }
    QTest::qWait(BenchFigures::workload(kSettleMs, 1000));
    IdleWatch::report(state + u"_composited"_s, IdleWatch::watch(pid, seconds), cpuGoal);
    compositor.terminate();
    compositor.waitForFinished(5000);
    if (!run.quit()) {
        std::fprintf(stderr, "%s\n", qPrintable(run.failure()));
        return 1;
    }
    return 0;
}
