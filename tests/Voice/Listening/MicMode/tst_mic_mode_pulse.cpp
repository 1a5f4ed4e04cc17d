/*
 * Runs the microphone mode service against a private PulseAudio server and checks that the
 * reported mode follows the server's default source. Server events reach the hardware object
 * through the event loop, and the service picks the mode up when it polls on a manual clock, so
 * each wait has to run the loop and advance that clock together. The test skips when the server
 * cannot start or cannot load its echo canceller.
 */
#include "support/ManualClock.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Voice/Listening/MicMode/MicModeDetectionService.h"
#include "support/PulseTestServer.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedSleepWakeMonitor.h"
#include "support/ScriptedWakeWordDetector.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Real milliseconds, not the manual clock's: the bound on each wait for the server.
constexpr int waitMs = 5000;
}

// The mode as a real sound server makes it: nothing to record from, a plain microphone, and the
// server's echo canceller in front of that microphone as the default input.
class MicModePulseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modeFollowsTheServersDefaultSource()
    {
        PulseTestServer server;
        QString error;
        if (!server.start(&error))
            QSKIP(qPrintable(u"no private sound server here: "_s + error));

        ManualClock clock;
        RecordingEventLog log;
        RecordingFaultReporter faults;
        ScriptedAmbientListener ambient;
        ScriptedWakeWordDetector wakeWord;
        ScriptedSleepWakeMonitor sleepWake;
        PulseAudioHardware hardware(server.address());
        QTRY_VERIFY_WITH_TIMEOUT(hardware.isReady(), waitMs);
        // Declared after everything it is given, so it is destroyed before them.
        MicModeDetectionService service(hardware, ambient, wakeWord, sleepWake, clock, log, faults);
        const auto settledOn = [&](SystemMicMode mode) {
            // The cache follows the server's events; each poll reads it.
            return QTest::qWaitFor([&] {
                clock.advance(MicModeDetectionService::normalPollMs);
                return service.snapshot().systemMode == mode;
            }, waitMs);
        };

        service.start();
        QCOMPARE(service.snapshot().systemMode, SystemMicMode::unknown);

        QVERIFY(server.loadPipeSource(u"desk_mic"_s, u"device.form_factor=internal device.bus=pci"_s));
        QVERIFY(server.pactl({u"set-default-source"_s, u"desk_mic"_s}));
        QVERIFY(settledOn(SystemMicMode::standard));

        // The echo canceller is loaded with a master sink as well as a master source, so this sink
        // has to exist first.
        QVERIFY(server.loadNullSink(u"speakers"_s));
        if (!server.pactl({u"load-module"_s, u"module-echo-cancel"_s, u"source_name=desk_mic_ec"_s,
                           u"sink_name=desk_mic_ec_sink"_s, u"source_master=desk_mic"_s, u"sink_master=speakers"_s,
                           u"aec_method=webrtc"_s}))
            QSKIP("this sound server has no echo-cancel module");
        QVERIFY(server.pactl({u"set-default-source"_s, u"desk_mic_ec"_s}));
        QVERIFY(settledOn(SystemMicMode::voiceIsolation));
        // Moves past the debounce before the log is read, so that a change held back until then is
        // in it.
        clock.advance(MicModeDetectionService::modeDebounceMs);

        QStringList changes;
        for (const auto &entry : log.entries(EventKind::perfStep))
            changes.append(entry.message);
        // The exact list also rules out a logged step in between, such as a return to unknown
        // while the default source is switched.
        QCOMPARE(changes, (QStringList{u"MicMode changed: unknown -> standard"_s,
                                       u"MicMode changed: standard -> voiceIsolation"_s}));
    }
};

QTEST_GUILESS_MAIN(MicModePulseTest)
#include "tst_mic_mode_pulse.moc"
