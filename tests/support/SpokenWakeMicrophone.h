// A private sound server whose default source is a pipe the test speaks into in real time, as a
// USB desk microphone, with the hardware layer over it: for tests that play sounds and the wake
// phrase to this machine's recogniser. Start it in initTestCase.
#pragma once

#include "Platform/Audio/PulseAudioHardware.h"
#include "Platform/Speech/PocketSphinxRecognizer.h"
#include "support/PulseTestServer.h"
#include "support/SpokenAudio.h"
#include "support/WakeWordDetectorWorld.h"
#include "support/PrivateUserFolders.h"

#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

struct SpokenWakeMicrophone {
    static constexpr int waitMs = 30000;
    // The listener's buffer: 100 ms of 16 kHz audio.
    static constexpr qsizetype chunkBytes = 1600 * 2;
    static constexpr qint64 chunkMs = 100;

    // First, so the test's settings and stores go into them from the start.
    PrivateUserFolders userFolders;
    PulseTestServer server;
    std::unique_ptr<PulseAudioHardware> hardware;

    // Skips the test case without flite and sox, the speech model or a sound server.
    void start()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!SpokenAudio::toolsPresent())
            QSKIP("flite and sox are needed to make the sounds");
        if (!PocketSphinxRecognizer(PocketSphinxRecognizer::englishModel()).isAvailable())
            QSKIP("the US English speech model is not installed");
        QString error;
        if (!server.start(&error))
            QSKIP(qPrintable(QStringLiteral("no private sound server here: ") + error));
        QVERIFY(server.loadPipeSource(name(), QStringLiteral("device.form_factor=microphone device.bus=usb")));
        QVERIFY(server.pactl({QStringLiteral("set-default-source"), name()}));
        hardware = std::make_unique<PulseAudioHardware>(server.address());
        QTRY_VERIFY_WITH_TIMEOUT(hardware->isReady(), waitMs);
    }

    // The next buffer the microphone hears; the caller waits a buffer's time before the next.
    [[nodiscard]] bool hear(const QByteArray &chunk) { return server.feed(name(), chunk); }

    // Says `audio` (16 kHz s16le) in real time, then up to `silenceMs` of silence, until `heard`
    // is true. The detector's clock follows the audio only from its first partial result: its
    // no-partial watchdog would otherwise give up on a recogniser still loading on a busy machine.
    // False when the server refused audio.
    [[nodiscard]] bool say(const QByteArray &audio, WakeWordDetectorWorld &detector, qint64 silenceMs,
                           const std::function<bool()> &heard)
    {
        const qsizetype silenceChunks = silenceMs / chunkMs;
        for (qsizetype at = 0; !heard() && at < audio.size() + silenceChunks * chunkBytes; at += chunkBytes) {
            if (!hear(at < audio.size() ? audio.mid(at, chunkBytes) : SpokenAudio::silence(0.1)))
                return false;
            QTest::qWait(int(chunkMs));
            detector.clock.advance(detector.detector->partialCount() > 0 ? chunkMs : 0);
        }
        return true;
    }

    static QString name() { return QStringLiteral("desk_mic"); }
};
