// The tray icon's menu: the line saying what the assistant is doing, the version and updater line,
// the interface-language picker and the actions; it keeps the icon's state following the dictation.
#pragma once

#include "AppState/AppRoute.h"
#include "Localization/InterfaceLanguage.h"

#include <QObject>
#include <QSystemTrayIcon>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppState;
class AppUpdateService;
class AudioInputDeviceService;
class Container;
class DictationModeController;
class EventLog;
class HotkeyPreferenceService;
class LocalizationController;
class QAction;
class QIcon;
class QMenu;
class ServiceHealthCoordinator;
class SignInGate;

class MenuBarMenu final : public QObject
{
    Q_OBJECT

public:
    // What the icon shows: the orb of the dictation phase.
    enum class IconState { idle, idleAmbient, listening, processing, result, error };
    Q_ENUM(IconState)

    // The container's shared services, never private copies.
    struct Services {
        AppState &appState;
        DictationModeController &modeController;
        AudioInputDeviceService &audioInput;
        HotkeyPreferenceService &hotkeyPreference;
        AppUpdateService &updates;
        LocalizationController &localization;
        SignInGate &signInGate;
        // Restarts voice detection through the ambient listener's managed-service restart.
        ServiceHealthCoordinator &serviceHealth;
        // Copies the newest dictation's polished text to the clipboard; false without one.
        std::function<bool()> copyLastTranscript;
        // Whether the user has finished the onboarding, before which the window shows only it.
        std::function<bool()> setupFinished;
        // Whether the hotkey would start a dictation: signed in with a session the backend
        // accepts. Unset counts as yes.
        std::function<bool()> canDictate;
        // Whether the keyring has yet to answer for the session: nobody can tell who is signed in.
        // Unset counts as no.
        std::function<bool()> waitingForKeyring;
    };

    MenuBarMenu(const Services &services, EventLog &eventLog, QObject *parent = nullptr);
    ~MenuBarMenu() override;

    // Built from the container's services; the shell keeps it for the whole run.
    [[nodiscard]] static std::unique_ptr<MenuBarMenu> fromContainer(Container &container, QObject *parent = nullptr);

    // Makes the menu the icon's context menu and keeps the icon and its tooltip following the
    // dictation phase; with `fixedPicture` the icon shows that picture in every phase and only
    // its tooltip follows. The menu stays owned here; attach once per icon.
    void attach(QSystemTrayIcon &icon);
    void attach(QSystemTrayIcon &icon, const QIcon &fixedPicture);

    [[nodiscard]] QMenu *menu() const;
    // The header's text in the interface language.
    [[nodiscard]] QString statusLabel() const;
    [[nodiscard]] IconState iconState() const;
    // The session came or went: the status line says again whether the hotkey dictates.
    void sessionChanged();

Q_SIGNALS:
    // "Open Nolvar", "Settings…" and the app's own open requests: the shell opens and raises the
    // companion window, on `route` when one is given.
    void companionWindowRequested(std::optional<AppRoute> route);
    // "Quit": the shell quits through its termination order.
    void quitRequested();
    void iconStateChanged(MenuBarMenu::IconState state);
    // An action's answer, or why it could not act: the shell shows it as a desktop notification,
    // with a warning sign only when something went wrong.
    void noticeRequested(const QString &title, const QString &message, QSystemTrayIcon::MessageIcon icon);

private:
    void refreshState();
    // The current choice again changes nothing.
    void chooseLanguage(const std::optional<InterfaceLanguage> &language);
    void copyLastTranscript();
    void toggleAmbient();
    void checkForUpdates();
    void openSettings();
    // Tells the answer of a check the user asked for, once it has one.
    void answerUpdateCheck();
    // Restarts voice detection; the notice tells how that went once it has finished.
    void restartVoiceDetection();

    struct Private;
    std::unique_ptr<Private> d;
};
