/*
 * Runs the launch preparation as one straight pass on the calling thread, guarded by a flag so
 * that the body runs once per service object. The work folders come first, then old recordings are
 * cleared, then the audio, tuning, language and profile services are refreshed or read. Values
 * read along the way are held in locals and end up in a single perfStep event. A folder failure
 * does not end the pass: it changes the event's message and adds one key.
 */
#include "Voice/Roads/Preflight/DictationPreflightService.h"

#include "Apps/Services/VoiceProfileLoader.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Preflight/LaunchDirectories.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

DictationPreflightService::DictationPreflightService(AudioInputDeviceService &audioInput, VoiceProfileLoader &profileLoader,
                                                     SpokenLanguagesService &spokenLanguages, SettingsStore &settings,
                                                     Clock &clock, EventLog &log, FaultReporter &faults)
    : m_audioInput(audioInput)
    , m_profileLoader(profileLoader)
    , m_spokenLanguages(spokenLanguages)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_faults(faults)
{
}

void DictationPreflightService::runAtLaunch()
{
    // The flag is set before any work, so a call that arrives while the pass is still running also
    // returns here, and hasRun() is already true by then. A pass that met folder failures counts
    // as done too and is not repeated.
    if (m_didRunLaunchPreflight)
        return;
    m_didRunLaunchPreflight = true;
    const qint64 startedAtMs = m_clock.monotonicMs();

    // The folders are ensured before the clean-up, which works inside one of them. The cut-off is
    // read from the clock here, so a recording written from this moment on is not older than it
    // and stays.
    const LaunchDirectories::Result directories = LaunchDirectories::ensure();
    const int leftRecordings = LaunchDirectories::removeLeftRecordings(m_clock.now());

    // Reads the hardware layer's cache and asks the sound server for news in the background:
    // nothing here waits on the server, so the launch is never held up by it.
    m_audioInput.refresh();
    // With no device selected, the event carries the marker "system_default" instead of an empty
    // field; effective_uid is asked for separately and tells which device is actually in use.
    const QString selectedUID = m_audioInput.selectedUID().value_or(u"system_default"_s);
    const QString displayName = m_audioInput.currentDisplayName();
    const QString effectiveUID = m_audioInput.queries().effectiveCurrentUID();

    VoiceTuningSettings::refresh(m_settings);

    // Seeding comes before the count and the primary language are read, so the event reports the
    // list as it stands after seeding. A missing primary language is logged as an empty string.
    m_spokenLanguages.seedFromSystemIfEmpty();
    const qsizetype languageCount = m_spokenLanguages.languages().size();
    const QString primaryLanguage = m_spokenLanguages.primary().value_or(QString());

    // Fills the profile cache, so the first polish request does not build it.
    const QString profileJSON = m_profileLoader.cachedEncodedStableJSON();
    const qsizetype enabledLanguageCount = m_profileLoader.enabledLanguages().size();
    const QString tone = m_profileLoader.currentTone();

    // elapsed_ms is worked out while the map is built, so it covers the steps above but not the
    // logging itself. The profile size is counted in UTF-8 bytes, not QString characters: a lone
    // "é" is one character but two bytes.
    QVariantMap payload{
        {u"step"_s, u"dictation_preflight"_s},
        {u"elapsed_ms"_s, m_clock.monotonicMs() - startedAtMs},
        {u"audio_input_device_count"_s, qint64(m_audioInput.devices().size())},
        {u"selected_uid"_s, selectedUID},
        {u"selected_display_name"_s, displayName},
        {u"effective_uid"_s, effectiveUID},
        {u"directories_ready"_s, directories.readyLabels},
        {u"left_recordings_removed"_s, leftRecordings},
        {u"spoken_language_count"_s, qint64(languageCount)},
        {u"primary_language"_s, primaryLanguage},
        {u"profile_json_bytes"_s, qint64(profileJSON.toUtf8().size())},
        {u"profile_enabled_language_count"_s, qint64(enabledLanguageCount)},
        {u"tone"_s, tone},
        {u"microphone_opened"_s, false},
    };
    // directory_failures is present only when at least one folder failed, so its absence means
    // that all of them are ready.
    const bool failed = !directories.failures.isEmpty();
    if (failed)
        payload.insert(u"directory_failures"_s, directories.failures);
    m_log.log(EventKind::perfStep,
              failed ? u"Dictation preflight completed with directory failures"_s : u"Dictation preflight completed"_s, {},
              payload);
}
