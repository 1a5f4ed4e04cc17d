// Turns a recording into the audio fields of a transcription request and measures its loudness
// for the quiet-microphone check.
//
// Usage from the AI service (every function is static, stateless and safe on any thread):
//
//   // A recording file: 16 kHz mono 16-bit WAV, or the compressor's format for recordings of
//   // 20 s and longer when a compressor is given and succeeds.
//   auto upload = UploadPreparation::prepareWhisperUpload(fileUrl.toLocalFile(), durationMs);
//   if (!upload)   // upload.error().kind: OpenFailed / ReadFailed / Unreadable, .path, .message()
//       ... report audioFileUnreadable for the recording ...
//   input.audioBase64 = upload.value().audioBase64;      // mimeType, sampleRate (16000) likewise
//   memoryDiagnostics.bump(u"whisper_resample_buffer"_s, upload.value().byteCount);
//
//   // The same off the calling thread, for a coroutine: co_await the future (QCoro).
//   QFuture<AudioResult<PreparedUpload>> future = UploadPreparation::prepareWhisperUploadInBackground(path, ms);
//
//   // In-memory samples (32-bit float mono): the WAV bytes; the caller wraps them as
//   // "audio/wav" at 16000 Hz. Failures name "/dev/null".
//   auto wav = UploadPreparation::resampleSamplesForWhisperUpload(samples, 48000.0);
//
//   std::optional<float> level = UploadPreparation::audioRmsDbFs(path);   // none: skip the check
//
// Nothing here logs: the callers decide what a failure means to the user.
#pragma once

#include "Platform/AudioFiles/AudioResult.h"
#include "Platform/AudioFiles/PreparedUpload.h"
#include "Platform/AudioFiles/Resampler.h"
#include "Platform/AudioFiles/UploadAudio.h"

#include <QFuture>
#include <QStringList>

#include <optional>
#include <span>

class UploadCompressor;

class UploadPreparation
{
public:
    static constexpr int UploadSampleRate = 16000;
    // Recordings at least this long try the compressor first.
    static constexpr qint64 CompressFromMs = 20000;
    // The path named by failures of the in-memory road.
    static constexpr auto InMemoryPath = "/dev/null";

    // `compressor` may be null (WAV only). Its failures fall back to WAV silently; only the
    // WAV road's error reaches the caller.
    [[nodiscard]] static AudioResult<PreparedUpload> prepareWhisperUpload(const QString &path, qint64 durationMs,
                                                                          UploadCompressor *compressor = nullptr);
    // `compressor` must outlive the future.
    [[nodiscard]] static QFuture<AudioResult<PreparedUpload>>
    prepareWhisperUploadInBackground(const QString &path, qint64 durationMs, UploadCompressor *compressor = nullptr);

    // Any readable file, any rate and channel count, to the upload WAV file. Opening and reading
    // errors come back as OpenFailed / ReadFailed with the reader's words; everything else is
    // Unreadable.
    [[nodiscard]] static AudioResult<UploadAudio> resampleForWhisperUpload(const QString &path);
    // Mono float samples at `sourceSampleRate` to the upload WAV file; every failure is
    // Unreadable for "/dev/null".
    [[nodiscard]] static AudioResult<UploadAudio> resampleSamplesForWhisperUpload(std::span<const float> samples,
                                                                                  double sourceSampleRate);

    // Mono samples at any rate to the upload rate: an exact decimation where the rate is a whole
    // multiple of it (48 kHz), else the resampler at `quality` (44.1 kHz); nothing when that fails.
    [[nodiscard]] static std::optional<std::vector<float>> monoAtUploadRate(std::span<const float> mono, double sourceRate,
                                                                            Resampler::Quality quality);

    // RMS over every sample of every channel in dBFS; -120 for digital silence; nothing when
    // the file cannot be read or holds no frames.
    [[nodiscard]] static std::optional<float> audioRmsDbFs(const QString &path);
};
