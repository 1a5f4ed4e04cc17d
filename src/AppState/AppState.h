// The app-wide user-interface state every window, overlay and service shares: the page shown,
// the dictation phase and how the last dictation went, island flags, the local store's fallback,
// the dictation readiness with the listening mode it was derived for, and the environment mode.
#pragma once

#include "AppState/AppRoute.h"
#include "AppState/DictationPhase.h"
#include "AppState/EnvironmentMode.h"
#include "AppState/PromptInstallNotice.h"
#include "Health/AlwaysListenMode.h"
#include "Health/DictationReadiness.h"

#include <QObject>

#include <optional>

class SettingsStore;

class AppState final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DictationPhase dictationPhase READ dictationPhase WRITE setDictationPhase NOTIFY dictationPhaseChanged)
    Q_PROPERTY(bool dictationPanelSuppressed READ dictationPanelSuppressed WRITE setDictationPanelSuppressed
                   NOTIFY dictationPanelSuppressedChanged)
    Q_PROPERTY(bool persistentStoreFailed READ persistentStoreFailed NOTIFY persistentStoreFailedChanged)
    Q_PROPERTY(QString persistentStoreFailureReason READ persistentStoreFailureReason
                   NOTIFY persistentStoreFailureReasonChanged)
    Q_PROPERTY(bool isAmbientListening READ isAmbientListening WRITE setAmbientListening NOTIFY isAmbientListeningChanged)

public:
    // How the last dictation reached the user; `keptInApp`: a try-out inside Nolvar, which pastes
    // nothing anywhere by design (so nothing failed to paste).
    enum class DeliveryStatus { pastedIntoField, clipboardOnly, keptInApp };

    explicit AppState(QObject *parent = nullptr);
    // The environment mode is read from `settings`, which outlives the state.
    explicit AppState(const SettingsStore &settings, QObject *parent = nullptr);

    [[nodiscard]] AppRoute route() const { return m_route; }
    void setRoute(AppRoute route);
    // The last prompt-template install link's result, for the snippets page's banner.
    [[nodiscard]] std::optional<PromptInstallNotice> promptInstallNotice() const { return m_promptInstallNotice; }
    void setPromptInstallNotice(const std::optional<PromptInstallNotice> &notice);

    // Written by the dictation pipeline.
    [[nodiscard]] DictationPhase dictationPhase() const { return m_dictationPhase; }
    void setDictationPhase(const DictationPhase &phase);
    // Hides the dictation overlays.
    [[nodiscard]] bool dictationPanelSuppressed() const { return m_dictationPanelSuppressed; }
    void setDictationPanelSuppressed(bool suppressed);
    [[nodiscard]] std::optional<DeliveryStatus> lastDeliveryStatus() const { return m_lastDeliveryStatus; }
    void setLastDeliveryStatus(std::optional<DeliveryStatus> status);
    [[nodiscard]] std::optional<QString> lastPolishToneKey() const { return m_lastPolishToneKey; }
    void setLastPolishToneKey(const std::optional<QString> &toneKey);
    [[nodiscard]] std::optional<QString> lastDetectedLanguage() const { return m_lastDetectedLanguage; }
    void setLastDetectedLanguage(const std::optional<QString> &language);
    [[nodiscard]] bool onboardingRetoneActive() const { return m_onboardingRetoneActive; }
    void setOnboardingRetoneActive(bool active);
    // Language code forced for polish, set from the island.
    [[nodiscard]] std::optional<QString> currentLanguageOverride() const { return m_currentLanguageOverride; }
    void setCurrentLanguageOverride(const std::optional<QString> &language);

    // Written only by the ambient listener; every store is announced, also an unchanged one.
    [[nodiscard]] bool isAmbientListening() const { return m_isAmbientListening; }
    void setAmbientListening(bool listening);
    // Home or away as the store holds it at this moment; home for a state built without a store.
    [[nodiscard]] EnvironmentMode environmentMode() const;
    [[nodiscard]] bool presentEnvironmentWizard() const { return m_presentEnvironmentWizard; }
    void setPresentEnvironmentWizard(bool present);

    // The on-disk store could not be opened: records live in memory for this run.
    [[nodiscard]] bool persistentStoreFailed() const { return m_persistentStoreFailed; }
    [[nodiscard]] QString persistentStoreFailureReason() const { return m_persistentStoreFailureReason; }
    void setPersistentStoreFailure(bool failed, const QString &reason);

    // Written only by the readiness derivation.
    [[nodiscard]] DictationReadiness dictationReadiness() const { return m_dictationReadiness; }
    void setDictationReadiness(const DictationReadiness &readiness);
    [[nodiscard]] AlwaysListenMode currentListenMode() const { return m_currentListenMode; }
    void setCurrentListenMode(AlwaysListenMode mode);

    // Asks the readiness derivation to run now; for callers that changed an input it does not
    // follow by itself (a fix action, the onboarding's forced keyboard mode, the launch).
    void recomputeDictationReadiness();

    // Back to rest: suppression off, the four last-dictation values cleared, phase idle; each
    // assignment is announced on its own.
    void resetDictationPanel();

Q_SIGNALS:
    void routeChanged();
    void promptInstallNoticeChanged();
    void dictationPhaseChanged(const DictationPhase &phase);
    void dictationPanelSuppressedChanged();
    void lastDeliveryStatusChanged();
    void lastPolishToneKeyChanged();
    void lastDetectedLanguageChanged();
    void onboardingRetoneActiveChanged();
    void currentLanguageOverrideChanged();
    void isAmbientListeningChanged();
    void presentEnvironmentWizardChanged();
    void persistentStoreFailedChanged();
    void persistentStoreFailureReasonChanged();
    void dictationReadinessChanged();
    void currentListenModeChanged();
    void dictationReadinessRecomputeRequested();

private:
    const SettingsStore *m_settings = nullptr;
    AppRoute m_route = AppRoute::home;
    std::optional<PromptInstallNotice> m_promptInstallNotice;
    DictationPhase m_dictationPhase;
    bool m_dictationPanelSuppressed = false;
    std::optional<DeliveryStatus> m_lastDeliveryStatus;
    std::optional<QString> m_lastPolishToneKey;
    std::optional<QString> m_lastDetectedLanguage;
    bool m_onboardingRetoneActive = false;
    std::optional<QString> m_currentLanguageOverride;
    bool m_isAmbientListening = false;
    bool m_presentEnvironmentWizard = false;
    bool m_persistentStoreFailed = false;
    QString m_persistentStoreFailureReason;
    DictationReadiness m_dictationReadiness = DictationReadiness::warming(WarmingReason::BootInitialization);
    AlwaysListenMode m_currentListenMode = AlwaysListenMode::Keyboard;
};
