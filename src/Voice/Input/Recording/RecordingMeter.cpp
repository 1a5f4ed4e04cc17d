/*
 * Turns a stream of loudness readings into speech statistics and a decision to stop on silence. A
 * recording starts with the full reset, after which environment overrides can be applied, since
 * that reset clears them. Each reading is then judged against two floors: one for having been
 * audible at all, one for being voiced.
 */
#include "Voice/Input/Recording/RecordingMeter.h"

#include "AppState/EnvironmentMode.h"
#include "Voice/Shared/EnvironmentAdaptationService.h"
#include "Voice/Input/Recording/RecorderLevels.h"
#include "Voice/Shared/SoundConfidenceStats.h"

#include <algorithm>

RecordingMeter::RecordingMeter(const SettingsStore &settings, const EnvironmentAdaptationService &environment)
    : m_settings(settings)
    , m_environment(environment)
{
}

bool RecordingMeter::containsLikelySpeech() const
{
    return m_meterSampleCount >= 4 && m_peakLevel > 0.05f;
}

bool RecordingMeter::containsNonTrivialSpeech() const
{
    return m_voicedSampleCount >= 3 && m_peakLevel > 0.1f;
}

void RecordingMeter::setSilenceAutoStopSeconds(double seconds)
{
    m_silenceAutoStopSeconds = std::clamp(seconds, silenceMinSeconds, silenceMaxSeconds);
}

void RecordingMeter::setSilenceAutoStopEnabled(bool enabled)
{
    m_silenceAutoStopEnabled = enabled;
    if (!enabled)
        m_silenceRunStart.reset();
}

float RecordingMeter::effectiveVoicedFloorDb() const
{
    return m_voicedFloorDbOverride.value_or(RecorderLevels::userPreferredVoicedFloorDb(m_settings));
}

float RecordingMeter::effectiveFloorDb() const
{
    return m_floorDbOverride.value_or(float(RecorderLevels::defaultFloorDb));
}

void RecordingMeter::applyEnvironmentOverrides()
{
    m_floorDbOverride.reset();
    m_voicedFloorDbOverride.reset();
    if (EnvironmentModes::current(m_settings) != EnvironmentMode::away)
        return;
    const auto profile = m_environment.currentProfile();
    if (!profile || !profile->isUsable())
        return;
    // A quiet room lowers the floors with it; a loud one never raises them past what speech clears.
    const float noiseFloor = profile->ambientNoiseFloorDb();
    // A noise floor of -50 dB gives floors of -48 and -40; one of -25 dB would give -23 and -15,
    // so the caps hold them at -30 and -20.
    m_floorDbOverride = std::min(noiseFloor + 2.0f, -30.0f);
    m_voicedFloorDbOverride = std::min(noiseFloor + 10.0f, -20.0f);
}

void RecordingMeter::resetStatistics()
{
    m_everAudible = false;
    m_voicedSampleCount = 0;
    m_meterSampleCount = 0;
    m_speechClassifierTickCount = 0;
    m_speechClassifierListened = false;
    m_peakLevel = 0;
    m_speechConfidenceMean = 0;
    m_speechConfidenceMin = 0;
}

void RecordingMeter::resetForStart()
{
    resetStatistics();
    m_silenceRunStart.reset();
    m_floorDbOverride.reset();
    m_voicedFloorDbOverride.reset();
}

bool RecordingMeter::record(float powerDb, float level, const QDateTime &now)
{
    ++m_meterSampleCount;
    const float voicedFloor = effectiveVoicedFloorDb();
    if (powerDb >= voicedFloor)
        ++m_voicedSampleCount;
    if (powerDb >= effectiveFloorDb())
        m_everAudible = true;
    m_peakLevel = std::max(m_peakLevel, level);

    // Silence does not count until something has been audible, so a recording that begins quietly
    // is not stopped before the speaker starts.
    if (!m_silenceAutoStopEnabled || !m_everAudible)
        return false;
    if (powerDb >= voicedFloor) {
        m_silenceRunStart.reset();
        return false;
    }
    // The run dates from its first quiet reading, and later ones leave that start alone; a single
    // voiced reading discards it.
    if (!m_silenceRunStart)
        m_silenceRunStart = now;
    // With a 2 s limit and a run begun at 10.0 s, a reading at 11.9 s continues and one at 12.0 s
    // stops. The run's first reading measures zero, so it cannot stop the recording by itself.
    if (double(m_silenceRunStart->msecsTo(now)) / 1000.0 < m_silenceAutoStopSeconds)
        return false;
    // Cleared so that another stop needs a whole new run.
    m_silenceRunStart.reset();
    return true;
}

void RecordingMeter::takeClassifierStats(const std::optional<SoundConfidenceStats> &stats)
{
    // Kept apart from the numbers because zero confidence can also come from a classifier that did
    // listen.
    m_speechClassifierListened = stats.has_value();
    m_speechConfidenceMean = stats ? stats->speechMean : 0;
    m_speechConfidenceMin = stats ? stats->speechMin : 0;
    m_speechClassifierTickCount = stats ? stats->tickCount : 0;
}
