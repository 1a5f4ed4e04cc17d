// What the user sees of the application from launch to exit: the tray icon, the companion window
// behind it, and the notices the user must read once (secrets kept in memory only).
#pragma once

#include "App/Shell/CompanionServiceSlots.h"
#include "DesignSystem/DesktopUiEnvironment.h"
#include "DesignSystem/UITrace.h"

#include <QObject>
#include <QRectF>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class CompanionWindow;
class DesktopNotices;
class Clock;
class EventLog;
class KeychainStorage;
class LocalizationController;
class ReduceMotionSetting;
class ThermalPressure;
class TrayIcon;

class ApplicationShell final : public QObject
{
    Q_OBJECT

public:
    // Registers the interface's faces and hands the views their services before any window exists.
    // Without `thermal` the decorations never slow down for heat.
    ApplicationShell(LocalizationController &localization, KeychainStorage &keychain, ReduceMotionSetting &reduceMotion,
                     EventLog &log, Clock &clock, ThermalPressure *thermal = nullptr, QObject *parent = nullptr);
    ~ApplicationShell() override;

    [[nodiscard]] TrayIcon &trayIcon() { return *m_tray; }

    // Where the companion window's views find their services; asked once, when it first opens.
    void provideCompanionServices(std::function<CompanionWindowServices()> services);
    // Shows the tray icon; the window opens on request.
    void start();
    void openCompanionWindow();
    // The screen rectangle the island keeps for itself, which the window's controls keep clear of.
    void keepCompanionClearOf(const QRectF &covered);
    // A notice for the user: a desktop notification, else the tray's balloon, else the log.
    void showNotice(const QString &title, const QString &message,
                    QSystemTrayIcon::MessageIcon icon = QSystemTrayIcon::Information);

    [[nodiscard]] bool memoryOnlyNoticeShown() const { return m_memoryOnlyNoticeShown; }
    // Says that the keyring is locked or not answering, when it is: once each time it stops
    // answering, and again whenever a dictation is refused for it.
    void showKeyringNotice();

Q_SIGNALS:
    // The tray icon is shown (or, without a tray, placed to wait for one).
    void trayReady(bool trayAvailable);
    // The desktop's tray has drawn the icon (or had its chance to): what waits behind the tray
    // may start now.
    void trayShown();
    // The memory-only notice went out; `inTray` false when it could only reach the console.
    void memoryOnlyNoticeDelivered(bool inTray);

private:
    void showMemoryOnlyNoticeOnce();
    void keyringHealthChanged();

    LocalizationController &m_localization;
    KeychainStorage &m_keychain;
    EventLog &m_log;
    UITrace m_uiTrace;
    DesktopUiEnvironment m_uiEnvironment;
    TrayIcon *m_tray = nullptr;
    CompanionWindow *m_companion = nullptr;
    DesktopNotices *m_notices = nullptr;
    std::function<CompanionWindowServices()> m_companionServices;
    std::unique_ptr<CompanionServiceSlots> m_companionSlots;
    bool m_started = false;
    bool m_memoryOnlyNoticeShown = false;
    bool m_keyringNoticeShown = false;
};
