#include "Voice/Input/Recording/RecorderClassifierRun.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Shared/SoundClassifier.h"

#include <utility>

RecorderClassifierRun::RecorderClassifierRun(SoundClassifier &classifier, const SettingsStore &settings)
    : m_classifier(classifier)
    , m_settings(settings)
{
}

void RecorderClassifierRun::startFor(const AudioFormat &format)
{
    m_feeding = false;
    if (m_settings.get(RecorderSettings::forceSuspendSoundAnalysis)) {
        m_classifier.stop();
        m_runIsOurs = false;
        return;
    }
    // A run that was going before this recording is the ambient listener's: the recording uses it
    // and leaves it running. A run this recorder started stays its own until it stops it.
    const bool runningBefore = m_classifier.isRunning();
    m_feeding = m_classifier.start(format);
    if (!m_feeding)
        m_runIsOurs = false;
    else if (!runningBefore)
        m_runIsOurs = true;
}

void RecorderClassifierRun::dropRecording()
{
    if (m_feeding && std::exchange(m_runIsOurs, false))
        m_classifier.stop();
    m_feeding = false;
}

bool RecorderClassifierRun::endRecording()
{
    return std::exchange(m_feeding, false) && m_runIsOurs;
}

void RecorderClassifierRun::stopOwnRun()
{
    m_classifier.stop();
    m_runIsOurs = false;
}

std::optional<SoundConfidenceStats> RecorderClassifierRun::stats(const QDateTime &from, const QDateTime &to) const
{
    if (!m_feeding)
        return std::nullopt;
    return m_classifier.aggregatedConfidenceStats(from, to);
}
