/*
 * Applies the silence delay, the length cap and the live meters of a recording. Settings go to the
 * push-to-talk recorder as well as to the shared path, so either source follows them. The length
 * cap and the silence bridge end nothing themselves: they emit silenceAutoStop and leave the stop
 * to the receiver. The shared microphone's own silence delay is borrowed for a capture, saved by
 * the apply step and put back by the restore step.
 */
#include "Voice/Input/Capture/KeyboardCaptureService.h"

#include "Core/SettingsStore.h"
#include "Voice/Input/Capture/SharedMicrophone.h"
#include "Voice/Input/Recording/AudioRecorderService.h"

#include <algorithm>
#include <cmath>
#include <memory>

void KeyboardCaptureService::setSilenceAutoStopSeconds(double seconds)
{
    m_silenceAutoStopSeconds = std::clamp(seconds, AudioRecorderService::silenceMinSeconds,
                                          AudioRecorderService::silenceMaxSeconds);
    m_peers.recorder.setSilenceAutoStopSeconds(m_silenceAutoStopSeconds);
    // A running shared capture takes the new delay at once; otherwise the next shared start
    // applies it.
    if (m_activeSource && isSharedMicrophone(*m_activeSource))
        applyAmbientSilenceOverrideForCapture();
}

void KeyboardCaptureService::setSilenceAutoStopEnabled(bool enabled)
{
    // A running silence bridge keeps running: the switch decides only the next shared start.
    m_silenceAutoStopEnabled = enabled;
    m_peers.recorder.setSilenceAutoStopEnabled(enabled);
}

void KeyboardCaptureService::setMaxDurationOverrideSec(std::optional<double> seconds)
{
    m_lengthLimit.setOverrideSec(seconds);
    m_peers.recorder.setMaxDurationOverrideSec(seconds);
    // The new length counts from now, not from the start of the recording.
    if (m_lengthLimit.isScheduled())
        scheduleAmbientMaxDuration();
}

double KeyboardCaptureService::maxManualCaptureDuration() const
{
    return m_lengthLimit.seconds();
}

void KeyboardCaptureService::invalidateAmbientMaxDurationTimer()
{
    m_lengthLimit.cancel();
}

void KeyboardCaptureService::scheduleAmbientMaxDuration()
{
    m_lengthLimit.schedule([this] { Q_EMIT silenceAutoStop(); });
}

void KeyboardCaptureService::applyAmbientSilenceOverrideForCapture()
{
    // A value already saved is kept, so a second call in the same capture does not replace it with
    // this capture's own override.
    if (!m_previousAmbientSilenceHysteresisOverrideMs)
        m_previousAmbientSilenceHysteresisOverrideMs = m_peers.ambient.silenceHysteresisOverrideMs();
    m_peers.ambient.setSilenceHysteresisOverrideMs(int(std::lround(m_silenceAutoStopSeconds * 1000.0)));
}

void KeyboardCaptureService::restoreAmbientSilenceOverrideIfNeeded()
{
    if (!m_previousAmbientSilenceHysteresisOverrideMs)
        return;
    m_peers.ambient.setSilenceHysteresisOverrideMs(*m_previousAmbientSilenceHysteresisOverrideMs);
    // Emptied so that a repeated restore does nothing and the next capture saves afresh.
    m_previousAmbientSilenceHysteresisOverrideMs.reset();
}

void KeyboardCaptureService::startAmbientMeter()
{
    if (m_meterTimer)
        m_clock.cancel(*m_meterTimer);
    m_meterTimer = m_clock.scheduleRepeating(meterIntervalMs, this, [this] {
        setAudioLevel(m_peers.ambient.audioLevel());
        // Counted from the start time rather than by adding up ticks, so late ticks cause no
        // drift: 1500 ms gives 1.5.
        if (m_startedAt)
            setElapsedSeconds(double(m_startedAt->msecsTo(m_clock.now())) / 1000.0);
    });
}

void KeyboardCaptureService::startAmbientSilenceBridge()
{
    disconnect(m_ambientSilence);
    if (!m_silenceAutoStopEnabled)
        return;
    // Never reset during the recording: every silence after further speech ends it again.
    auto voicedSeen = std::make_shared<bool>(false);
    m_ambientSilence = connect(&m_peers.ambient, &SharedMicrophone::activity, this,
                               [this, voicedSeen](SharedMicrophone::Activity activity) {
                                   // Silence before the first voiced activity is ignored, so a
                                   // pause before speaking does not end the recording.
                                   if (activity == SharedMicrophone::Activity::voiced)
                                       *voicedSeen = true;
                                   else if (*voicedSeen)
                                       Q_EMIT silenceAutoStop();
                               });
}

void KeyboardCaptureService::stopMeters()
{
    // Covers both sources in one call: disconnecting a connection that was never made does
    // nothing.
    if (m_meterTimer)
        m_clock.cancel(*m_meterTimer);
    m_meterTimer.reset();
    disconnect(m_fallbackLevel);
    disconnect(m_fallbackElapsed);
    disconnect(m_fallbackSilence);
    disconnect(m_ambientSilence);
    invalidateAmbientMaxDurationTimer();
}
