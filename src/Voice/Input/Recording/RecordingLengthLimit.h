// The push-to-talk recording's length limit: a positive override for the next recordings, else
// the setting, and the one timer that says when a recording has reached it.
#pragma once

#include "Core/Clock.h"

#include <functional>
#include <optional>

class QObject;
class SettingsStore;

class RecordingLengthLimit
{
public:
    // The timer runs on `clock`, tied to `context`.
    RecordingLengthLimit(const SettingsStore &settings, Clock &clock, QObject *context);

    [[nodiscard]] std::optional<double> overrideSec() const { return m_overrideSec; }
    void setOverrideSec(std::optional<double> seconds) { m_overrideSec = seconds; }
    // In seconds: a positive override, else the setting.
    [[nodiscard]] double seconds() const;
    [[nodiscard]] static double settingSeconds(const SettingsStore &settings);

    // Starts the timer over for a recording starting now; `reached` runs once it fires.
    void schedule(std::function<void()> reached);
    void cancel();
    [[nodiscard]] bool isScheduled() const { return m_timer.has_value(); }

private:
    const SettingsStore &m_settings;
    Clock &m_clock;
    QObject *m_context;
    std::optional<double> m_overrideSec;
    std::optional<Clock::TimerId> m_timer;
};
