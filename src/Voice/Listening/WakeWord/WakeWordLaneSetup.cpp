/*
 * Carries one setup from the gates to a published detector state, and reports each outcome through
 * the callbacks in `m_peers`. `run()` asks `ensurePermissions()` first, then obtains the
 * recogniser and the language model, and only then starts the lanes, so a refused setup creates no
 * recogniser. The recogniser, its on-device flag and the acoustic lane are members that later
 * setups reuse, while the language model is fetched again by each setup that gets that far. A
 * speech lane that fails to install does not end the setup, because another lane may still be
 * ready.
 */
#include "Voice/Listening/WakeWord/WakeWordLaneSetup.h"

#include "Core/SettingsStore.h"
#include "Voice/Listening/WakeWord/WakeWordSecondLanguageLane.h"
#include "Voice/Listening/WakeWord/WakeWordSpeechLane.h"
#include "Voice/Shared/AudioSafetySettings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
// A fraction of full input volume. The `warn_threshold_pct` of 25 logged in `run()` is the same
// limit in percent, so change both together.
constexpr float kLowInputVolume = 0.25f;
}

// The callbacks in `peers` are called without a check, so each must be set. Of the neighbours,
// `languageModelConfiguration` and `makeAcousticV2Lane` are tested before use here and may be
// empty.
WakeWordLaneSetup::WakeWordLaneSetup(Peers peers, const WakeWordDetectorNeighbours &neighbours,
                                     SpeechRecognizerFactory &recognizers, WakeWordSpeechLane &speech,
                                     WakeWordSecondLanguageLane &secondLanguage, SettingsStore &settings)
    : m_peers(std::move(peers))
    , m_neighbours(neighbours)
    , m_recognizers(recognizers)
    , m_speech(speech)
    , m_secondLanguage(secondLanguage)
    , m_settings(settings)
{
}

WakeWordLaneSetup::~WakeWordLaneSetup() = default;

// Pointers handed out by `recognizer()` dangle after this. The on-device flag describes the
// released recogniser, so it is cleared with it; the language model stays until a later setup
// replaces it.
void WakeWordLaneSetup::releaseRecognizer()
{
    m_recognizer.reset();
    m_supportsOnDeviceRecognition = false;
}

// Steps logged without a kind go out as `perfStep`; failures use the overload that takes the kind.
void WakeWordLaneSetup::log(const QString &step, const QString &message, const QVariantMap &extra)
{
    m_peers.log(step, message, EventKind::perfStep, extra);
}

void WakeWordLaneSetup::run(const QString &setupID)
{
    if (const auto error = ensurePermissions()) {
        // A suspended Bluetooth route is not an error to show: the detector goes back to idle and
        // the setup is abandoned.
        if (error->code == WakeWordError::Code::bluetoothRouteSuspended) {
            m_peers.setAcousticLaneState(WakeWordAcousticLaneState::unavailable);
            m_peers.assignState({State::Kind::idle, {}});
            m_peers.abandon();
            log(u"wake_word_detector_setup_cancelled_bluetooth_route"_s,
                u"Wake-word detector setup cancelled before touching Speech on Bluetooth route"_s);
            return;
        }
        m_speech.tearDown();
        // A missing permission shows as blocked, which the user can resolve, and leaves the
        // acoustic lane idle. The error arm is for other codes, none of which
        // `ensurePermissions()` returns at present.
        const bool permission = error->code == WakeWordError::Code::speechPermissionDenied
            || error->code == WakeWordError::Code::micPermissionDenied;
        m_peers.setAcousticLaneState(permission ? WakeWordAcousticLaneState::idle
                                                : WakeWordAcousticLaneState::unavailable);
        m_peers.assignState({permission ? State::Kind::blocked : State::Kind::error, error->description()});
        log(u"wake_word_detector_start_failed"_s, u"Wake-word detector start failed: "_s + error->description(),
            EventKind::error, {{u"setup_id"_s, setupID}, {u"error"_s, error->description()}});
        return;
    }
    // The route can change while the permissions are being read, so it is checked once more before
    // a recogniser is made.
    if (m_speech.shouldSuspendForBluetoothRoute()) {
        m_peers.setAcousticLaneState(WakeWordAcousticLaneState::unavailable);
        m_peers.assignState({State::Kind::idle, {}});
        m_peers.abandon();
        log(u"wake_word_detector_setup_aborted_bluetooth_route"_s,
            u"Wake-word detector setup aborted after permissions on a suspended route"_s);
        return;
    }
    m_neighbours.trackOutputActivity(true);
    // The first-generation acoustic lane never runs here.
    m_peers.setAcousticLaneState(WakeWordAcousticLaneState::unavailable);
    log(u"wake_word_acoustic_lane_not_release_qualified"_s,
        u"Experimental acoustic wake-word lane is not enabled in Release"_s, {{u"setup_id"_s, setupID}});

    // No recogniser means either that `forceSuspendCoreSpeech` is set or that the factory gave
    // none. The setup ends here, before the acoustic and second-language lanes are started.
    if (!makeRecognizerIfNeeded()) {
        m_peers.markTextLaneFailure(WakeWordError{WakeWordError::Code::recognizerUnavailable, {}}.description());
        log(u"wake_word_detector_recognizer_unavailable"_s,
            u"Wake-word recognizer unavailable after permission preflight"_s, EventKind::error,
            {{u"setup_id"_s, setupID},
             {u"acoustic_lane_state"_s, m_peers.acousticLaneStateLabel()},
             {u"active_text_lane"_s, m_peers.hasActiveTextRecognizerLane()}});
        return;
    }
    // Assigned on each setup, so a model from an earlier one does not linger when none is
    // available now. It must be set before `m_speech.install()`, so that whatever reads
    // `languageModel()` during the install sees this setup's value.
    m_languageModel = m_neighbours.languageModelConfiguration
        ? m_neighbours.languageModelConfiguration(m_recognizer->localeIdentifier(), m_peers.defaultWakeWords())
        : std::nullopt;
    // Without the model the recogniser cannot spell the name: the phrases only go in as context.
    if (!m_languageModel)
        log(u"wake_word_detector_language_model_status"_s,
            u"Wake-word custom language model unavailable; contextual vocabulary fallback active"_s,
            {{u"setup_id"_s, setupID},
             {u"locale"_s, m_recognizer->localeIdentifier()},
             {u"on_device_requested"_s, m_supportsOnDeviceRecognition && !m_speech.forcesNetworkRecognition()},
             {u"configuration_available"_s, false}});
    log(u"wake_word_detector_permissions_ok"_s, u"Wake-word detector permissions ok"_s, {{u"setup_id"_s, setupID}});

    // Without a volume reading the check is skipped. The percentage is cut, not rounded, so 0.249
    // logs as 24. The comparison is strict: exactly 0.25 gives no warning, and a warning does not
    // stop the setup.
    if (const auto volume = m_neighbours.inputVolumeScalar()) {
        const int percent = int(*volume * 100.0f);
        log(u"wake_word_detector_input_volume_check"_s, u"Input volume %1%"_s.arg(percent),
            {{u"setup_id"_s, setupID},
             {u"input_volume_scalar"_s, double(*volume)},
             {u"input_volume_pct"_s, percent},
             {u"warn_threshold_pct"_s, 25}});
        if (*volume < kLowInputVolume)
            m_neighbours.warnLowInputVolume();
    }

    startAcousticLaneIfEnabled(setupID);
    m_secondLanguage.start(setupID, m_recognizer ? m_recognizer->localeIdentifier() : QString());

    bool speechLaneInstalled = false;
    // After a failed install the lane is torn down before the retry is scheduled, so the retry
    // does not start on top of a half-installed lane. The setup then carries on with the other
    // lanes.
    if (const auto error = m_speech.install()) {
        m_speech.tearDown();
        m_speech.scheduleRearm(setupID, 1.0, u"initial_install_failed"_s);
        log(u"wake_word_detector_sf_install_failed_other_lanes_continue"_s,
            u"SF install failed — scoped ensemble recovery scheduled: "_s + error->description(), EventKind::error,
            {{u"setup_id"_s, setupID},
             {u"ai_active"_s, false},
             {u"acoustic_lane_state"_s, m_peers.acousticLaneStateLabel()},
             {u"active_text_lane"_s, m_peers.hasActiveTextRecognizerLane()},
             {u"sf_recovery_owned"_s, true},
             {u"error"_s, error->description()}});
    } else {
        // An install without an error does not by itself count as a running lane, so the lane is
        // asked.
        speechLaneInstalled = m_speech.isOperational();
    }

    // Three outcomes, tested in this order: a ready lane means listening, even while the speech
    // lane waits for its retry; no ready lane but a scheduled retry means warming; neither means
    // an error. If the install fails and `hasReadyWakeLane()` is still true, the detector listens
    // with `speechLaneInstalled` false.
    if (m_peers.hasReadyWakeLane()) {
        m_peers.refreshPublishedLaneState();
        log(u"wake_word_detector_listening"_s,
            speechLaneInstalled ? u"Wake-word detector listening (SF only)"_s
                                : u"Wake-word detector listening (AI active; SF recovery owned)"_s,
            {{u"setup_id"_s, setupID},
             {u"path"_s, m_peers.pathLabel()},
             {u"sf_recovery_owned"_s, m_speech.rearmScheduled()}});
        // The recycles act on a running speech lane; one that failed to install is left to its
        // scheduled retry.
        if (speechLaneInstalled) {
            m_speech.installSilenceBoundaryRecycle(setupID);
            m_speech.scheduleDurationCapRecycle(setupID);
        }
    } else if (m_speech.rearmScheduled()) {
        m_peers.assignState({State::Kind::warming, {}});
        log(u"wake_word_detector_waiting_for_sf_recovery"_s,
            u"No lane is ready yet; scoped SFSpeech recovery owns startup"_s, {{u"setup_id"_s, setupID}});
    } else {
        m_peers.assignState(
            {State::Kind::error,
             QCoreApplication::translate("WakeWordDetector", "No wake-word recognition lane is available.")});
        log(u"wake_word_detector_no_active_lane"_s,
            u"Wake-word detector did not start because no recognition lane is active"_s, EventKind::error,
            {{u"setup_id"_s, setupID},
             {u"acoustic_lane_state"_s, m_peers.acousticLaneStateLabel()},
             {u"active_text_lane"_s, m_peers.hasActiveTextRecognizerLane()}});
    }
}

// The lane is made once and started again by later setups. If the factory returns null, the setup
// goes on without it and the next one asks again.
void WakeWordLaneSetup::startAcousticLaneIfEnabled(const QString &setupID)
{
    if (!m_neighbours.makeAcousticV2Lane || !AcousticV2WakeService::isEnabled(m_settings))
        return;
    if (!m_acousticLane)
        m_acousticLane = m_neighbours.makeAcousticV2Lane();
    if (!m_acousticLane)
        return;
    // Replaced before each start so that a match carries the current setup's identifier, not that
    // of the setup that made the lane. The callback is copied into the lambda, which therefore
    // does not depend on this object.
    m_acousticLane->onMatch = [match = m_peers.acousticMatch, setupID](float score) { match(score, setupID); };
    m_acousticLane->start();
}

// The route is checked on both sides of the refresh, since it may change meanwhile and a suspended
// route must win over a permission error. The permissions are read after the refresh. When both
// are missing, speech recognition is the one reported.
std::optional<WakeWordError> WakeWordLaneSetup::ensurePermissions()
{
    if (m_speech.shouldSuspendForBluetoothRoute())
        return WakeWordError{WakeWordError::Code::bluetoothRouteSuspended, {}};
    m_neighbours.refreshPermissions();
    if (m_speech.shouldSuspendForBluetoothRoute())
        return WakeWordError{WakeWordError::Code::bluetoothRouteSuspended, {}};
    const PermissionSnapshot live = m_neighbours.permissions();
    if (live.speechRecognition != PermissionStatus::Granted)
        return WakeWordError{WakeWordError::Code::speechPermissionDenied, {}};
    if (live.microphone != PermissionStatus::Granted)
        return WakeWordError{WakeWordError::Code::micPermissionDenied, {}};
    return std::nullopt;
}

// An existing recogniser is returned as it is. The locale and `forceSuspendCoreSpeech` are read
// only when one is created, so a change to either needs `releaseRecognizer()` first.
SpeechRecognizer *WakeWordLaneSetup::makeRecognizerIfNeeded()
{
    if (m_recognizer)
        return m_recognizer.get();
    if (!m_settings.get(AudioSafetySettings::forceSuspendCoreSpeech)) {
        QString locale = m_neighbours.recognizerLocale();
        if (locale.isEmpty())
            locale = u"en-US"_s;
        m_recognizer = m_recognizers.create(locale);
    }
    // With no recogniser the flag becomes false, so it never describes one that is gone.
    m_supportsOnDeviceRecognition = m_recognizer && m_recognizer->supportsOnDeviceRecognition();
    if (m_recognizer)
        m_peers.setLocaleIdentifier(m_recognizer->localeIdentifier());
    return m_recognizer.get();
}
