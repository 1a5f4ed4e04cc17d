/*
 * Starts a private sound server with two pipe sources, wires the preflight to the real PulseAudio
 * hardware and the system clock, runs it once and reads the logged event. Afterwards it asks the
 * server itself whether any recording stream exists, so the claim that no microphone was opened
 * does not rest on the payload alone. The sources and the default are set before the hardware
 * connects, and the hardware must be ready before the services are built on it. Where the server
 * cannot start, the test is skipped, not failed.
 */
#include "Apps/Services/VoiceProfileLoader.h"
#include "Core/SettingsStore.h"
#include "Core/SystemClock.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Preflight/DictationPreflightService.h"
#include "support/PulseTestServer.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/TemporaryStore.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Upper limit for the connection to the server; the wait ends as soon as the hardware is ready.
constexpr int waitMs = 5000;
}

// The launch preflight against a real sound server: it reports the server's microphones and
// default, and opens no stream on any of them.
class DictationPreflightPulseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportsTheServersDevicesWithoutOpeningThem()
    {
        PulseTestServer server;
        QString error;
        if (!server.start(&error))
            QSKIP(qPrintable(u"no private sound server here: "_s + error));
        QVERIFY(server.loadPipeSource(u"desk_mic"_s, u"device.form_factor=internal device.bus=pci"_s));
        QVERIFY(server.loadPipeSource(u"usb_mic"_s, u"device.bus=usb"_s));
        // Makes the source loaded second the default, so effective_uid has to come from the
        // server's setting and not from the load order.
        QVERIFY(server.pactl({u"set-default-source"_s, u"usb_mic"_s}));

        TemporaryStore store;
        QVERIFY(store.isOpen());
        SettingsStore settings{store.filePath(u"nolvar.conf"_s)};
        RecordingEventLog log;
        RecordingFaultReporter faults;
        PulseAudioHardware hardware(server.address());
        // The macro keeps the event loop running while it waits.
        QTRY_VERIFY_WITH_TIMEOUT(hardware.isReady(), waitMs);
        AudioDeviceQueries queries(hardware, settings, Clock::system());
        AudioInputDeviceService audioInput(queries, settings, Clock::system(), log, faults);
        // The fresh settings file holds no languages, so this one entry is taken over: count 1,
        // with "en-US" reported as "en".
        SpokenLanguagesService languages(settings, [] { return QStringList{u"en-US"_s}; });
        VoiceProfileLoader profile(store.container(), settings, Clock::system());
        DictationPreflightService preflight(audioInput, profile, languages, settings, Clock::system(), log, faults);

        preflight.runAtLaunch();

        QVariantMap payload;
        for (const auto &entry : log.entries()) {
            if (entry.payload.value(u"step"_s) == u"dictation_preflight"_s)
                payload = entry.payload;
        }
        // Still empty if no preflight event was logged, which would make the later comparisons
        // misleading.
        QVERIFY(!payload.isEmpty());
        QCOMPARE(payload.value(u"audio_input_device_count"_s).toLongLong(), 2);
        QCOMPARE(payload.value(u"selected_uid"_s).toString(), u"system_default"_s);
        QCOMPARE(payload.value(u"effective_uid"_s).toString(), u"usb_mic"_s);
        QCOMPARE(payload.value(u"spoken_language_count"_s).toLongLong(), 1);
        QCOMPARE(payload.value(u"primary_language"_s).toString(), u"en"_s);
        QCOMPARE(payload.value(u"tone"_s).toString(), u"casual"_s);
        QCOMPARE(payload.value(u"microphone_opened"_s).toBool(), false);
        // Real time passes here, so no exact value can be expected.
        QVERIFY(payload.value(u"elapsed_ms"_s).toLongLong() >= 0);

        // No record stream reached the server.
        const auto outputs = server.pactl({u"list"_s, u"short"_s, u"source-outputs"_s});
        // Checked first because the next line dereferences it; a failed command must not pass for
        // an empty list.
        QVERIFY(outputs);
        QVERIFY2(outputs->trimmed().isEmpty(), qPrintable(*outputs));
    }
};

QTEST_GUILESS_MAIN(DictationPreflightPulseTest)
#include "tst_dictation_preflight_pulse.moc"
