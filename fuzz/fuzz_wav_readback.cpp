// Recordings read back from disk (enrolment samples, kept dictations), where a cut-off write or a
// foreign file can leave anything: every reading either fails cleanly or agrees with the others
// on the rate, the channels and the frames, and hands over whole frames only.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Platform/AudioFiles/AudioFileReader.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = FuzzSupport::scratchPath(QStringLiteral("readback.wav"));
    FuzzInput input(data, size);
    const quint8 choice = input.takeByte();
    // From one frame to more than a short file holds; every chunk is a call into the library.
    const qint64 chunkFrames = qint64(1) << (choice % 13);
    // The whole-file read fills a buffer of a second of audio first, most of the run's time: one
    // input in eight takes it, the chunked read of the same code all of them.
    const bool whole = choice >= 0xe0;
    FuzzSupport::writeScratchFile(path, input.takeRest());

    const auto info = AudioFileReader::info(path);
    if (!info)
        return 0;
    FUZZ_CHECK(info.value().channels > 0 && info.value().sampleRate > 0 && info.value().frames >= 0);

    qint64 handed = 0;
    const auto streamed = AudioFileReader::readChunks(
        path, chunkFrames, [&](std::span<const float> interleaved, int channels, double sampleRate) {
            FUZZ_CHECK(channels == info.value().channels && sampleRate == info.value().sampleRate);
            FUZZ_CHECK(!interleaved.empty() && interleaved.size() % size_t(channels) == 0);
            FUZZ_CHECK(qint64(interleaved.size()) <= chunkFrames * channels);
            handed += qint64(interleaved.size()) / channels;
        });
    if (streamed) {
        FUZZ_CHECK(streamed.value().frames == handed);
        FUZZ_CHECK(streamed.value().channels == info.value().channels);
    }

    if (!whole)
        return 0;
    const auto all = AudioFileReader::readAll(path);
    if (all) {
        const AudioBuffer &buffer = all.value();
        FUZZ_CHECK(buffer.channels == info.value().channels && buffer.sampleRate == info.value().sampleRate);
        FUZZ_CHECK(buffer.frameCount() > 0 && buffer.samples.size() % size_t(buffer.channels) == 0);
        FUZZ_CHECK(buffer.mixedToMono().size() == size_t(buffer.frameCount()));
    }
    return 0;
}
