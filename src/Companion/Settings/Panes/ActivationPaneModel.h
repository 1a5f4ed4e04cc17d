// The Activation pane's state: the hotkey in force, the global listening mode with the refusal of
// the last switch that was turned down, and whether the accessibility alarm shows.
#pragma once

#include "Health/AlwaysListenMode.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class DictationModeController;
class HotkeyPreferenceService;
class PermissionWatcherService;
class SettingsStore;

class ActivationPaneModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString hotkeyName READ hotkeyName NOTIFY hotkeyChanged)
    // Why the hotkey in force may misbehave on this desktop; empty when nothing is known.
    Q_PROPERTY(QString hotkeyCaveat READ hotkeyCaveat NOTIFY hotkeyChanged)
    // raw, name and detail of each listening mode, in the order offered.
    Q_PROPERTY(QVariantList modes READ modes CONSTANT)
    Q_PROPERTY(QString listenMode READ listenModeRaw NOTIFY listenModeChanged)
    // The words of the last refused switch, until a switch succeeds; empty otherwise.
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)
    Q_PROPERTY(bool showsAccessibilityAlarm READ showsAccessibilityAlarm NOTIFY accessibilityChanged)

public:
    // Over the services and settings the host set.
    explicit ActivationPaneModel(QObject *parent = nullptr);
    ActivationPaneModel(SettingsStore *settings, HotkeyPreferenceService *hotkeys, DictationModeController *modes,
                        PermissionWatcherService *watcher, QObject *parent = nullptr);

    [[nodiscard]] QString hotkeyName() const;
    [[nodiscard]] QString hotkeyCaveat() const;
    [[nodiscard]] static QVariantList modes();
    // The stored global mode, the older "continuous" as always on, anything unknown as keyboard.
    [[nodiscard]] AlwaysListenMode listenMode() const;
    [[nodiscard]] QString listenModeRaw() const { return rawValue(listenMode()); }
    [[nodiscard]] QString refusal() const { return m_refusal; }
    [[nodiscard]] bool showsAccessibilityAlarm() const;

    // A mode row was clicked. The mode in force again does nothing (a refusal shown stays);
    // another one is asked of the controller, which either switches (stored, refusal cleared) or
    // refuses (nothing stored, its words shown as they are).
    Q_INVOKABLE void chooseMode(const QString &raw);
    // The pane came on screen: the permission statuses are read afresh.
    Q_INVOKABLE void appeared();
    // The alarm's button: asks the desktop for accessibility.
    Q_INVOKABLE void requestAccessibility();

Q_SIGNALS:
    void hotkeyChanged();
    void listenModeChanged();
    void refusalChanged();
    void accessibilityChanged();

private:
    void setRefusal(const QString &refusal);

    QPointer<SettingsStore> m_settings;
    QPointer<HotkeyPreferenceService> m_hotkeys;
    QPointer<DictationModeController> m_modes;
    QPointer<PermissionWatcherService> m_watcher;
    QString m_refusal;
};
