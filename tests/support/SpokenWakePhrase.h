// A wake phrase said into a private sound server's microphone while a detector on this machine's
// recogniser listens: the audio goes in real time, in the listener's 100 ms buffers, and silence
// follows until the test has what it waits for.
#pragma once

#include "support/PulseTestServer.h"
#include "support/SpokenAudio.h"
#include "support/WakeWordDetectorWorld.h"

#include <QTest>

#include <functional>

namespace SpokenWakePhrase
{
// Feeds `audio` (16 kHz s16le) into the pipe source `mic`, then up to `silenceMs` of silence, until
// `heard` is true. The detector's clock follows the audio only from its first partial result: its
// no-partial watchdog would otherwise give up on a recogniser still loading on a busy machine.
// False when the server refused audio.
[[nodiscard]] inline bool say(PulseTestServer &server, const QString &mic, const QByteArray &audio,
                              WakeWordDetectorWorld &detector, qint64 silenceMs, const std::function<bool()> &heard)
{
    constexpr qsizetype chunkBytes = 1600 * 2;
    constexpr qint64 chunkMs = 100;
    const qsizetype silenceChunks = silenceMs / chunkMs;
    for (qsizetype at = 0; !heard() && at < audio.size() + silenceChunks * chunkBytes; at += chunkBytes) {
        if (!server.feed(mic, at < audio.size() ? audio.mid(at, chunkBytes) : SpokenAudio::silence(0.1)))
            return false;
        QTest::qWait(int(chunkMs));
        detector.clock.advance(detector.detector->partialCount() > 0 ? chunkMs : 0);
    }
    return true;
}
}
