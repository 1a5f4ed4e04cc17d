// Prepares, once per launch and without opening the microphone, what a first dictation needs: the
// private work folders, a fresh device list, the voice tuning values, the spoken languages and the
// voice-profile cache; then logs one event with what it found.
#pragma once

class AudioInputDeviceService;
class Clock;
class EventLog;
class FaultReporter;
class SettingsStore;
class SpokenLanguagesService;
class VoiceProfileLoader;

class DictationPreflightService final
{
public:
    DictationPreflightService(AudioInputDeviceService &audioInput, VoiceProfileLoader &profileLoader,
                              SpokenLanguagesService &spokenLanguages, SettingsStore &settings, Clock &clock,
                              EventLog &log, FaultReporter &faults);

    // Synchronous, on the GUI thread, early in the launch; reads only caches, so it never waits on
    // the sound server. Later calls return at once and log nothing.
    void runAtLaunch();

    [[nodiscard]] bool hasRun() const { return m_didRunLaunchPreflight; }

private:
    AudioInputDeviceService &m_audioInput;
    VoiceProfileLoader &m_profileLoader;
    SpokenLanguagesService &m_spokenLanguages;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;
    bool m_didRunLaunchPreflight = false;
};
