// The listening mode one application gets: the onboarding context while onboarding shows that
// application, else the application's own override, else the user's global mode. Owns the one
// onboarding context of the process.
#pragma once

#include "Health/AlwaysListenMode.h"

#include <QMetaType>
#include <QObject>
#include <QUuid>

#include <optional>

class PerAppSettingsService;
class SettingsStore;

class AlwaysListenModeResolver final : public QObject
{
    Q_OBJECT

public:
    struct OnboardingContext {
        // Only the onboarding screen that installed the context may clear it.
        QUuid owner;
        // Never empty.
        QString hostApplicationID;
        AlwaysListenMode mode = AlwaysListenMode::Keyboard;
        // The mode shown is the global one rather than a choice for this application.
        bool usesGlobalMode = false;

        friend bool operator==(const OnboardingContext &, const OnboardingContext &) = default;
    };
    // A pick from the mode options for the application under onboarding; no mode means "follow
    // the global mode".
    struct OnboardingModeSelection {
        QUuid owner;
        std::optional<AlwaysListenMode> mode;
    };

    AlwaysListenModeResolver(const SettingsStore &settings, const PerAppSettingsService &perApp,
                             QObject *parent = nullptr);

    [[nodiscard]] AlwaysListenMode resolve(const QString &hostApplicationID) const;
    // The stored override text of an application; none without a settings record.
    [[nodiscard]] std::optional<QString> perAppOverride(const QString &hostApplicationID) const;

    // The context when it was installed for exactly this (non-empty) application.
    [[nodiscard]] std::optional<OnboardingContext> onboardingContext(const QString &hostApplicationID) const;
    // Installs a context (refused without a host); whether the stored context changed.
    bool setOnboardingContext(const OnboardingContext &context);
    // Removes the context when this owner installed it; whether it was removed.
    bool clearOnboardingContext(const QUuid &owner);
    // Hands a pick of the mode options ("global" or a mode) to onboarding when it shows this
    // application; true means onboarding owns the pick and the caller must not apply it.
    bool requestOnboardingModeSelection(const QString &optionID, const QString &hostApplicationID);

Q_SIGNALS:
    void onboardingContextDidChange();
    void onboardingModeSelectionRequested(const AlwaysListenModeResolver::OnboardingModeSelection &selection);

private:
    const SettingsStore &m_settings;
    const PerAppSettingsService &m_perApp;
    std::optional<OnboardingContext> m_context;
};

Q_DECLARE_METATYPE(AlwaysListenModeResolver::OnboardingModeSelection)
