// The upload preparation's reading of a recording file: any bytes on disk either fail cleanly
// or become a well-formed 16 kHz mono 16-bit WAV, and the loudness check never throws.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Platform/AudioFiles/WavUploadPreparation.h"
#include "Platform/AudioFiles/WavFormat.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = FuzzSupport::scratchPath(QStringLiteral("recording.wav"));
    FuzzInput input(data, size);
    FuzzSupport::writeScratchFile(path, input.takeRest());

    WavUploadPreparation preparation;
    if (const auto prepared = preparation.prepareUpload(path, 0)) {
        const QByteArray &wav = prepared->data;
        FUZZ_CHECK(wav.size() > WavFormat::HeaderSize && wav.startsWith("RIFF"));
        const auto *header = reinterpret_cast<const uchar *>(wav.constData());
        FUZZ_CHECK(qFromLittleEndian<quint16>(header + 20) == WavFormat::IntegerPcm);
        FUZZ_CHECK(qFromLittleEndian<quint16>(header + 22) == 1);
        FUZZ_CHECK(qFromLittleEndian<quint32>(header + 24) == 16000);
        FUZZ_CHECK(qFromLittleEndian<quint16>(header + 34) == 16);
        FUZZ_CHECK(qFromLittleEndian<quint32>(header + WavFormat::DataSizeOffset) == quint32(wav.size() - WavFormat::HeaderSize));
    }
    [[maybe_unused]] const auto level = preparation.rmsDbFs(path);
    return 0;
}
