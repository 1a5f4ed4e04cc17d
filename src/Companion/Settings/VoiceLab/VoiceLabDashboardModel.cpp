/*
 * Maps readings of the shared services to the texts, icons and colour names of the dashboard.
 * Service signals are forwarded to a handful of the model's own, and the getters then read the
 * services afresh, falling back to neutral values where one is absent. The exception is a
 * listening phase: its published elapsed time is stored with the clock reading, timers announce
 * each new second, and the getter adds the time passed since. Static functions hold the mappings,
 * apart from any service.
 */
#include "Companion/Settings/VoiceLab/VoiceLabDashboardModel.h"

#include "AppState/AppState.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/SettingsServices.h"
#include "Companion/Settings/VoiceLab/VoiceLabStrings.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Listening/VAD/SileroVoiceActivityService.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Health/AlwaysListenMode.h"

#include <cmath>

using namespace Qt::StringLiterals;

// The shared clock is passed here; the other constructor defaults to none, and a listening phase
// then shows its published time without counting on.
VoiceLabDashboardModel::VoiceLabDashboardModel(QObject *parent)
    : VoiceLabDashboardModel(SettingsServices::ambientListener(), SettingsServices::speechActivity(),
                             SettingsServices::devices(), SettingsServices::verifier(), CompanionServices::appState(),
                             SettingsServices::hotkeys(), SettingsServices::wakeWordDetector(),
                             &DesignSystemServices::clock(), parent)
{
}

VoiceLabDashboardModel::VoiceLabDashboardModel(AmbientListenerService *ambient, SileroVoiceActivityService *speech,
                                               AudioInputDeviceService *devices, SpeakerVerifierService *verifier,
                                               AppState *appState, HotkeyPreferenceService *hotkeys,
                                               WakeWordDetectorService *wakeWords, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_ambient(ambient)
    , m_speech(speech)
    , m_devices(devices)
    , m_verifier(verifier)
    , m_appState(appState)
    , m_hotkeys(hotkeys)
    , m_wakeWords(wakeWords)
    , m_clock(clock)
{
    // The descriptions follow the hotkey, the wake phrases (with the spoken languages) and where
    // speech is recognised; the detector announces none of them apart, so any change redraws.
    connect(this, &VoiceLabDashboardModel::hotkeyChanged, this, [this] { ++m_blurbRevision; });
    // Both detector signals go out as hotkeyChanged, whose first slot, connected above, bumps the
    // revision. Slots run in the order they were connected, so bindings attached later already
    // read the new number.
    if (m_wakeWords) {
        connect(m_wakeWords, &WakeWordDetectorService::usingOnDeviceRecognitionChanged, this,
                &VoiceLabDashboardModel::hotkeyChanged);
        connect(m_wakeWords, &WakeWordDetectorService::stateChanged, this, &VoiceLabDashboardModel::hotkeyChanged);
    }
    if (m_ambient)
        connect(m_ambient, &AmbientListenerService::audioLevelChanged, this, &VoiceLabDashboardModel::levelChanged);
    if (m_speech)
        connect(m_speech, &SileroVoiceActivityService::probabilityChanged, this, &VoiceLabDashboardModel::confidenceChanged);
    if (m_devices) {
        connect(m_devices, &AudioInputDeviceService::devicesChanged, this, &VoiceLabDashboardModel::deviceChanged);
        connect(m_devices, &AudioInputDeviceService::selectedUIDChanged, this, &VoiceLabDashboardModel::deviceChanged);
        connect(m_devices, &AudioInputDeviceService::snapshotChanged, this, &VoiceLabDashboardModel::deviceChanged);
    }
    if (m_verifier) {
        connect(m_verifier, &SpeakerVerifierService::enrolledChanged, this, &VoiceLabDashboardModel::profileChanged);
        connect(m_verifier, &SpeakerVerifierService::templateCountChanged, this, &VoiceLabDashboardModel::profileChanged);
    }
    if (m_appState) {
        connect(m_appState, &AppState::dictationPhaseChanged, this, &VoiceLabDashboardModel::followPhase);
        // Picks up the phase already in force, since the signal tells only of later changes.
        followPhase();
    }
    if (m_hotkeys)
        connect(m_hotkeys, &HotkeyPreferenceService::currentChanged, this, &VoiceLabDashboardModel::hotkeyChanged);
}

VoiceLabDashboardModel::~VoiceLabDashboardModel()
{
    // The timer callbacks use this object, so a pending one is cancelled before the members go.
    stopCounting();
}

void VoiceLabDashboardModel::followPhase()
{
    // Comes first for every phase: a second listening phase in a row would otherwise leave two
    // timers running, and any other phase would leave the old one ticking.
    stopCounting();
    const DictationPhase published = m_appState->dictationPhase();
    if (published.is(DictationPhase::Kind::listening) && m_clock) {
        m_listeningPublishedMs = m_clock->monotonicMs();
        const double elapsed = published.elapsed();
        // An infinite, NaN or negative time counts as zero, which keeps the remainder below within
        // 0 to 999 ms.
        m_listeningElapsed = std::isfinite(elapsed) && elapsed > 0 ? elapsed : 0;
        // Ticks fall where the whole second shown changes, and only while a session listens.
        const qint64 intoSecond = qint64(std::fmod(m_listeningElapsed, 1.0) * 1000.0);
        // A published 2.25 s is 250 ms into its second, so the first tick comes after 750 ms, as
        // the display turns to 3. A time on the full second waits the whole 1000 ms.
        m_secondTick = m_clock->schedule(1000 - intoSecond, this, [this] {
            // The repeating timer's id replaces that of the one-shot that has just fired, so
            // stopCounting cancels the one still running.
            m_secondTick = m_clock->scheduleRepeating(1000, this, [this] { Q_EMIT phaseChanged(); });
            Q_EMIT phaseChanged();
        });
    }
    // Sent for every phase, and only after the new base time is stored, because phase() counts
    // from it.
    Q_EMIT phaseChanged();
}

void VoiceLabDashboardModel::stopCounting()
{
    if (m_secondTick && m_clock)
        m_clock->cancel(*m_secondTick);
    // The id is forgotten even when there is no clock to cancel it with, so an empty value means
    // no timer is held.
    m_secondTick.reset();
}

int VoiceLabDashboardModel::levelPercent(float level)
{
    // NaN fails every ordered comparison and would slip past the bounds below into the rounding,
    // whose result for it is unspecified.
    if (std::isnan(level))
        return 0;
    // Capping before the multiplication also keeps infinity away from the rounding; 0.125 goes on
    // to 12.5 and becomes 13.
    if (level >= 1.0f)
        return 100;
    return int(std::lround(double(std::max(level, 0.0f)) * 100.0));
}

VoiceLabDashboardModel::Band VoiceLabDashboardModel::band(float confidence)
{
    // Tested from the top down, so each bound belongs to the upper band: 0.2 fails here and is
    // maybe. NaN fails both tests and ends as quiet.
    if (confidence >= 0.3f)
        return Band::hearing;
    if (confidence >= 0.15f)
        return Band::maybe;
    return Band::quiet;
}

QString VoiceLabDashboardModel::bandLabel(Band band)
{
    switch (band) {
    case Band::hearing:
        return VoiceLabStrings::hearingSpeech();
    case Band::maybe:
        return VoiceLabStrings::maybeSpeech();
    case Band::quiet:
        return VoiceLabStrings::quiet();
    }
    return {};
}

QString VoiceLabDashboardModel::deviceName(const std::optional<QString> &selectedUID, const QList<AudioInputDevice> &devices)
{
    if (!selectedUID)
        return VoiceLabStrings::systemDefaultDevice();
    for (const AudioInputDevice &device : devices) {
        // Devices are matched by id, not by name, so two with the same name stay distinct.
        if (device.id == *selectedUID)
            return device.name;
    }
    return VoiceLabStrings::unknownDevice();
}

QString VoiceLabDashboardModel::profileStatus(bool enrolled, int templateCount)
{
    return enrolled ? tr("Voice profile ready · %1 samples").arg(templateCount) : tr("Voice profile not set up yet");
}

VoiceLabDashboardModel::PhaseChip VoiceLabDashboardModel::phaseChip(const DictationPhase &phase)
{
    switch (phase.kind()) {
    case DictationPhase::Kind::idle:
        return {u"circle"_s, VoiceLabStrings::phaseIdle(), u"fg3"_s};
    case DictationPhase::Kind::listening: {
        const double elapsed = phase.elapsed();
        // The upper limit keeps the conversion within qint64, as converting a larger double is
        // undefined. The fraction is cut off, so 3.9 shows 3 until the tick at the full second.
        const qint64 seconds = std::isfinite(elapsed) && elapsed > 0 && elapsed < 1e12 ? qint64(elapsed) : 0;
        return {u"waveform"_s, VoiceLabStrings::phaseRecording(seconds), u"pink"_s};
    }
    case DictationPhase::Kind::processing:
        return {u"ellipsis.circle.fill"_s, VoiceLabStrings::phaseProcessing(), u"cyan"_s};
    case DictationPhase::Kind::result:
        return {u"checkmark.circle.fill"_s, VoiceLabStrings::phaseDone(), u"purple"_s};
    case DictationPhase::Kind::error:
        return {u"exclamationmark.triangle.fill"_s, tr("Error"), u"pink"_s};
    }
    return {};
}

float VoiceLabDashboardModel::level() const
{
    return m_ambient ? m_ambient->audioLevel() : 0.0f;
}

QString VoiceLabDashboardModel::deviceName() const
{
    // No device service reads the same as no pinned device.
    return m_devices ? deviceName(m_devices->selectedUID(), m_devices->devices()) : VoiceLabStrings::systemDefaultDevice();
}

bool VoiceLabDashboardModel::bluetoothRoute() const
{
    return m_devices && m_devices->currentInputIsBluetoothFromSnapshot();
}

float VoiceLabDashboardModel::confidence() const
{
    return m_speech ? m_speech->probability() : 0.0f;
}

QString VoiceLabDashboardModel::confidenceText() const
{
    const float value = confidence();
    // An infinite or NaN confidence shows as a dash; 0.456 shows as 0.46.
    return std::isfinite(value) ? QString::asprintf("%.2f", double(value)) : u"—"_s;
}

QString VoiceLabDashboardModel::band() const
{
    // These names are fixed keys for QML and stay untranslated; the text to display comes from
    // bandLabel.
    switch (band(confidence())) {
    case Band::hearing:
        return u"hearing"_s;
    case Band::maybe:
        return u"maybe"_s;
    case Band::quiet:
        return u"quiet"_s;
    }
    return {};
}

bool VoiceLabDashboardModel::enrolled() const
{
    return m_verifier && m_verifier->isEnrolled();
}

QString VoiceLabDashboardModel::profileStatus() const
{
    // Without a verifier enrolled() is false, so the zero count never reaches the text.
    return profileStatus(enrolled(), m_verifier ? m_verifier->templateCount() : 0);
}

QString VoiceLabDashboardModel::hotkeyLine() const
{
    return tr("%1 — hold to dictate").arg(m_hotkeys ? m_hotkeys->current().displayName : QString());
}

DictationPhase VoiceLabDashboardModel::phase() const
{
    if (!m_appState)
        return DictationPhase::idle();
    const DictationPhase published = m_appState->dictationPhase();
    // Only a listening phase with a clock is counted on; the others pass through as published.
    if (!published.is(DictationPhase::Kind::listening) || !m_clock)
        return published;
    // Published at 2.25 s and read 1750 ms later, the phase says 4.0 s. Working from the clock
    // rather than from counted ticks means a late tick adds no error. The level stays the one
    // published.
    const double since = double(m_clock->monotonicMs() - m_listeningPublishedMs) / 1000.0;
    return DictationPhase::listening(m_listeningElapsed + std::max(0.0, since), published.level());
}

QString VoiceLabDashboardModel::modeBlurb(const QString &mode) const
{
    // An unknown mode name is treated as keyboard, whose case leaves the switch for the return at
    // the end. QML does not call this again by itself when the hotkey or wake phrase changes; a
    // binding has to read blurbRevision as well.
    switch (alwaysListenModeFromRaw(mode).value_or(AlwaysListenMode::Keyboard)) {
    case AlwaysListenMode::AlwaysOn:
        return VoiceLabStrings::alwaysOnBlurb();
    case AlwaysListenMode::WakeWord:
        return VoiceLabStrings::wakeWordBlurb(m_wakeWords ? m_wakeWords->currentWakeWords() : QStringList());
    case AlwaysListenMode::Keyboard:
        break;
    }
    return VoiceLabStrings::keyboardBlurb(m_hotkeys ? m_hotkeys->current().displayName : QString());
}
