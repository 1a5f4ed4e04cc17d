/*
 * Stores the shared interface state and announces each write. A setter assigns its member first
 * and then emits the matching signal without comparing old and new, so storing an equal value
 * still wakes the observers. The environment mode is not held here but read from the settings on
 * each call. The panel reset runs through the ordinary setters, so directly connected slots run
 * between its steps.
 */
#include "AppState/AppState.h"

namespace
{
// Published values announce every store, as observers of a published property expect; the
// announcement comes after the value is in place so a reader woken by it sees the new value.
template<typename T, typename Signal>
void publish(AppState *state, T &member, const T &value, Signal signal)
{
    member = value;
    // The signal is called through its member pointer with no arguments, so only signals without
    // parameters fit here.
    Q_EMIT(state->*signal)();
}
}

AppState::AppState(QObject *parent)
    : QObject(parent)
{
}

AppState::AppState(const SettingsStore &settings, QObject *parent)
    : QObject(parent)
    , m_settings(&settings)
{
}

EnvironmentMode AppState::environmentMode() const
{
    return m_settings ? EnvironmentModes::current(*m_settings) : EnvironmentMode::home;
}

void AppState::setRoute(AppRoute route)
{
    publish(this, m_route, route, &AppState::routeChanged);
}

void AppState::setPromptInstallNotice(const std::optional<PromptInstallNotice> &notice)
{
    publish(this, m_promptInstallNotice, notice, &AppState::promptInstallNoticeChanged);
}

void AppState::setDictationPhase(const DictationPhase &phase)
{
    // Written out instead of using publish, because this signal carries the phase as its argument;
    // the order is the same, value first.
    m_dictationPhase = phase;
    Q_EMIT dictationPhaseChanged(m_dictationPhase);
}

void AppState::setDictationPanelSuppressed(bool suppressed)
{
    publish(this, m_dictationPanelSuppressed, suppressed, &AppState::dictationPanelSuppressedChanged);
}

void AppState::setLastDeliveryStatus(std::optional<DeliveryStatus> status)
{
    publish(this, m_lastDeliveryStatus, status, &AppState::lastDeliveryStatusChanged);
}

void AppState::setLastPolishToneKey(const std::optional<QString> &toneKey)
{
    publish(this, m_lastPolishToneKey, toneKey, &AppState::lastPolishToneKeyChanged);
}

void AppState::setLastDetectedLanguage(const std::optional<QString> &language)
{
    publish(this, m_lastDetectedLanguage, language, &AppState::lastDetectedLanguageChanged);
}

void AppState::setOnboardingRetoneActive(bool active)
{
    publish(this, m_onboardingRetoneActive, active, &AppState::onboardingRetoneActiveChanged);
}

void AppState::setCurrentLanguageOverride(const std::optional<QString> &language)
{
    publish(this, m_currentLanguageOverride, language, &AppState::currentLanguageOverrideChanged);
}

void AppState::setAmbientListening(bool listening)
{
    publish(this, m_isAmbientListening, listening, &AppState::isAmbientListeningChanged);
}

void AppState::setPresentEnvironmentWizard(bool present)
{
    publish(this, m_presentEnvironmentWizard, present, &AppState::presentEnvironmentWizardChanged);
}

void AppState::setPersistentStoreFailure(bool failed, const QString &reason)
{
    // Flag and reason are announced separately: a slot directly connected to the first signal
    // still reads the previous reason. The reason is stored as given even when `failed` is false,
    // so a caller clearing the failure passes the reason to keep.
    publish(this, m_persistentStoreFailed, failed, &AppState::persistentStoreFailedChanged);
    publish(this, m_persistentStoreFailureReason, reason, &AppState::persistentStoreFailureReasonChanged);
}

void AppState::setDictationReadiness(const DictationReadiness &readiness)
{
    publish(this, m_dictationReadiness, readiness, &AppState::dictationReadinessChanged);
}

void AppState::setCurrentListenMode(AlwaysListenMode mode)
{
    publish(this, m_currentListenMode, mode, &AppState::currentListenModeChanged);
}

void AppState::recomputeDictationReadiness()
{
    // Changes no state itself; the stored readiness stays as it is until a listener writes a new
    // one.
    Q_EMIT dictationReadinessRecomputeRequested();
}

void AppState::resetDictationPanel()
{
    setDictationPanelSuppressed(false);
    setLastDeliveryStatus(std::nullopt);
    setLastPolishToneKey(std::nullopt);
    setLastDetectedLanguage(std::nullopt);
    setCurrentLanguageOverride(std::nullopt);
    // The phase goes last, so whoever is woken by it finds the four values already cleared and the
    // suppression off.
    setDictationPhase(DictationPhase::idle());
}
