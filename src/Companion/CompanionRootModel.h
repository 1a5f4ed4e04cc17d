// The companion window's root: which body shows (onboarding, permission gate or the signed-in
// layout), whether the right rail stands beside the page, the backdrop's accent, whether the
// forced-update overlay covers everything, and the interface locale that keys the rebuild of the
// non-onboarding content. Everything is decided afresh on every change; nothing is latched.
#pragma once

#include "Companion/CompanionBody.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AppState;
class CompanionUpdates;
class DictationModeController;
class LocalizationController;
class PermissionWatcherService;
class SessionAvailability;
class SettingsStore;

class CompanionRootModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString body READ bodyName NOTIFY changed)
    Q_PROPERTY(bool showsRail READ showsRail NOTIFY changed)
    Q_PROPERTY(int accent READ accent NOTIFY changed)
    Q_PROPERTY(bool overlayShown READ overlayShown NOTIFY changed)
    Q_PROPERTY(bool ambientBackdrop READ ambientBackdrop NOTIFY changed)
    Q_PROPERTY(QString localeId READ localeId NOTIFY localeIdChanged)

public:
    // Over the services the host set (CompanionServices.h, CompanionSharedServices.h).
    explicit CompanionRootModel(QObject *parent = nullptr);

    [[nodiscard]] CompanionBodyInputs inputs() const;
    [[nodiscard]] CompanionBody body() const { return CompanionBodies::choose(inputs()); }
    [[nodiscard]] QString bodyName() const { return CompanionBodies::name(body()); }
    // On the home page of the signed-in layout.
    [[nodiscard]] bool showsRail() const;
    [[nodiscard]] int accent() const;
    [[nodiscard]] bool overlayShown() const;
    [[nodiscard]] bool ambientBackdrop() const;
    [[nodiscard]] QString localeId() const;
    // The onboarding preview's exit.
    Q_INVOKABLE void exitOnboardingPreview();

Q_SIGNALS:
    void changed();
    void localeIdChanged();

private:
    QPointer<AppState> m_appState;
    QPointer<SessionAvailability> m_session;
    QPointer<SettingsStore> m_settings;
    QPointer<PermissionWatcherService> m_permissions;
    QPointer<DictationModeController> m_modes;
    QPointer<CompanionUpdates> m_updates;
    QPointer<LocalizationController> m_localization;
};
