/*
 * Turns enrolment recordings into a voiced floor. chunkStats() reduces a file to chunk levels,
 * analyseSync() pools and sorts the levels of the readable files and compares the quiet end with
 * the loud end, and calibrateAndPersist() runs that on a pool thread and stores the floor once it
 * resumes. A refusal is logged twice: with its reason by analyseSync(), then in general terms by
 * calibrateAndPersist().
 */
#include "Voice/Listening/Speaker/MicCalibrationService.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/AudioFiles/AudioBuffer.h"
#include "Platform/AudioFiles/AudioFileReader.h"
#include "Voice/Shared/RecorderSettings.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace
{
// Stands in for the level of pure digital silence, whose logarithm would be minus infinity, and is
// the lower limit of every chunk level.
constexpr float silentDb = -90.0f;
// About 0.6 s of audio. It also makes the averaged ends at least 12 / 3 = 4 chunks long, so
// meanOf() never gets an empty range from analyseSync().
constexpr qsizetype fewestChunks = 12;
constexpr qsizetype mostChunksPerEnd = 20;
constexpr float smallestSpreadDb = 15.0f;

struct ChunkStats {
    std::vector<float> levels;
    float peak = 0;
    qint64 frames = 0;
    double seconds = 0;
};

// One file in 50 ms chunks of its own rate, channels averaged; nothing when it cannot be read.
std::optional<ChunkStats> chunkStats(const QString &path)
{
    const auto header = AudioFileReader::info(path);
    if (!header || header.value().sampleRate <= 0)
        return std::nullopt;
    const double rate = header.value().sampleRate;
    // At 44100 Hz a chunk is 2205 frames. The lower limit of 1 matters for rates under 20 Hz,
    // where the product would truncate to 0.
    const qint64 chunkFrames = std::max<qint64>(qint64(0.05 * rate), 1);
    ChunkStats stats;
    std::vector<float> mono;
    // A read error part-way keeps what was measured before it.
    (void)AudioFileReader::readChunks(path, chunkFrames, [&](std::span<const float> interleaved, int channels, double) {
        mono.clear();
        AudioBuffer::mixToMono(interleaved, channels, mono);
        if (mono.empty())
            return;
        double squares = 0;
        for (float v : mono) {
            squares += double(v) * v;
            stats.peak = std::max(stats.peak, std::abs(v));
        }
        stats.frames += qint64(mono.size());
        const double meanSquare = squares / double(mono.size());
        // Root mean square in dB relative to full scale: 0.1 gives -20 dB, 0.01 gives -40 dB.
        const float level = meanSquare > 0 ? float(20 * std::log10(std::sqrt(meanSquare))) : silentDb;
        stats.levels.push_back(std::max(level, silentDb));
    });
    stats.seconds = stats.frames > 0 ? double(stats.frames) / rate : 0;
    return stats;
}

void logReject(EventLog &log, const QString &reason, qsizetype chunkCount, std::optional<float> spreadDb)
{
    QVariantMap payload{{u"step"_s, u"mic_calibrate_rejected"_s}, {u"reason"_s, reason}, {u"chunk_count"_s, chunkCount}};
    if (spreadDb)
        payload.insert(u"spread_db"_s, double(*spreadDb));
    log.log(EventKind::gateDrop, u"Mic calibration rejected: "_s + reason, {}, payload);
}

// The range must not be empty, since its length is the divisor.
float meanOf(std::vector<float>::const_iterator from, std::vector<float>::const_iterator to)
{
    return std::accumulate(from, to, 0.0f) / float(std::distance(from, to));
}
}

MicCalibrationService::MicCalibrationService(EventLog &debugLog, SettingsStore &settings)
    : m_debugLog(debugLog)
    , m_settings(settings)
{
}

std::optional<MicCalibrationService::CalibrationResult> MicCalibrationService::analyseSync(const QStringList &enrollmentURLs,
                                                                                           EventLog &debugLog)
{
    std::vector<float> levels;
    float peak = 0;
    CalibrationResult result;
    for (const QString &url : enrollmentURLs) {
        // An unreadable file is passed over, and the others still count. If none can be read, n
        // stays 0 and the analysis ends as too short.
        const auto stats = chunkStats(url);
        if (!stats)
            continue;
        levels.insert(levels.end(), stats->levels.begin(), stats->levels.end());
        peak = std::max(peak, stats->peak);
        result.sampleCount += stats->frames;
        result.totalSeconds += stats->seconds;
    }
    const qsizetype n = qsizetype(levels.size());
    if (n < fewestChunks) {
        logReject(debugLog, u"too_short"_s, n, std::nullopt);
        return std::nullopt;
    }
    // Time order is given up here: after sorting, the quietest chunks of all files are at the
    // front and the loudest at the back.
    std::sort(levels.begin(), levels.end());
    // At most a third per end, so the two groups never overlap, and at most 20 chunks, about one
    // second: 30 chunks give k = 10, 300 give k = 20.
    const qsizetype k = std::min(n / 3, mostChunksPerEnd);
    result.measuredNoiseFloorDb = meanOf(levels.begin(), levels.begin() + k);
    result.measuredSpeechBandDb = meanOf(levels.end() - k, levels.end());
    const float spread = result.measuredSpeechBandDb - result.measuredNoiseFloorDb;
    if (spread < smallestSpreadDb) {
        logReject(debugLog, u"insufficient_spread"_s, n, spread);
        return std::nullopt;
    }
    // The higher of 12 dB above the noise and 18 dB below the speech. Noise at -60 and speech at
    // -25 give max(-48, -43) = -43. Below a spread of 30 dB the noise term decides, above it the
    // speech term.
    const float floor = std::max(result.measuredNoiseFloorDb + 12.0f, result.measuredSpeechBandDb - 18.0f);
    result.recommendedVoicedFloorDb = std::clamp(floor, -68.0f, -28.0f);
    result.measuredPeakDb = peak > 0 ? float(20 * std::log10(peak)) : silentDb;
    return result;
}

// The list is taken by value because it is read again after the suspension, when a caller's own
// list may be gone.
QCoro::Task<std::optional<MicCalibrationService::CalibrationResult>>
MicCalibrationService::calibrateAndPersist(QStringList enrollmentURLs)
{
    EventLog &log = m_debugLog;
    // QtConcurrent::run copies its arguments, so std::ref is what passes the log itself. The log
    // is then written to from the pool thread and has to outlive the job.
    QFuture<std::optional<CalibrationResult>> job = QtConcurrent::run(&MicCalibrationService::analyseSync,
                                                                      enrollmentURLs, std::ref(log));
    // The code below uses the members again, so the service has to live until the job has
    // finished.
    const std::optional<CalibrationResult> result = co_await job;
    if (!result) {
        m_debugLog.log(EventKind::gateDrop, u"Mic calibration skipped — no usable enrollment audio"_s, {},
                       {{u"urls"_s, int(enrollmentURLs.size())}});
        co_return std::nullopt;
    }
    m_settings.set(RecorderSettings::voicedFloorDb, double(result->recommendedVoicedFloorDb));
    m_debugLog.log(EventKind::perfStep,
                   u"Mic calibrated · floor → %1 dB · noise %2 · speech %3 · peak %4"_s.arg(int(result->recommendedVoicedFloorDb))
                       .arg(int(result->measuredNoiseFloorDb))
                       .arg(int(result->measuredSpeechBandDb))
                       .arg(int(result->measuredPeakDb)),
                   {},
                   {{u"step"_s, u"mic_calibrate"_s},
                    {u"recommended_voiced_floor_db"_s, result->recommendedVoicedFloorDb},
                    {u"measured_noise_floor_db"_s, result->measuredNoiseFloorDb},
                    {u"measured_speech_band_db"_s, result->measuredSpeechBandDb},
                    {u"measured_peak_db"_s, result->measuredPeakDb},
                    {u"total_seconds"_s, result->totalSeconds},
                    {u"sample_count"_s, result->sampleCount},
                    {u"input_url_count"_s, int(enrollmentURLs.size())}});
    co_return result;
}
