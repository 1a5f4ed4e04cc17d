/*
 * Chooses the recording limit and runs a single restartable timer for it. Changing the override or
 * the setting does not move a timer already running, because the length is read when it is
 * scheduled.
 */
#include "Voice/Input/Recording/RecordingLengthLimit.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/RecorderSettings.h"

#include <cmath>

RecordingLengthLimit::RecordingLengthLimit(const SettingsStore &settings, Clock &clock, QObject *context)
    : m_settings(settings)
    , m_clock(clock)
    , m_context(context)
{
}

double RecordingLengthLimit::seconds() const
{
    if (m_overrideSec && *m_overrideSec > 0)
        return *m_overrideSec;
    return settingSeconds(m_settings);
}

double RecordingLengthLimit::settingSeconds(const SettingsStore &settings)
{
    return double(settings.get(RecorderSettings::maxDictationSec));
}

void RecordingLengthLimit::schedule(std::function<void()> reached)
{
    cancel();
    const auto delayMs = qint64(std::llround(seconds() * 1000.0));
    m_timer = m_clock.schedule(delayMs, m_context, [this, reached = std::move(reached)] {
        // Cleared before the callback, so `reached` sees no timer scheduled and may schedule a new
        // one without losing it.
        m_timer.reset();
        reached();
    });
}

void RecordingLengthLimit::cancel()
{
    if (m_timer)
        m_clock.cancel(*m_timer);
    m_timer.reset();
}
