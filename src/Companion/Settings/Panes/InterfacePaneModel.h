// The Interface pane's two switches for the chrome around the assistant: the particle backdrop
// behind the window, a stored switch the window follows, and the glow along the top of the
// screen, which is switched on the glow itself so the row always ends on what is really shown.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AmbientGlowSwitch;
class SettingsStore;

class InterfacePaneModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool backdropOn READ backdropOn NOTIFY changed)
    Q_PROPERTY(bool glowOn READ glowOn NOTIFY changed)

public:
    explicit InterfacePaneModel(QObject *parent = nullptr);
    InterfacePaneModel(SettingsStore *settings, AmbientGlowSwitch *glow, QObject *parent = nullptr);

    [[nodiscard]] bool backdropOn() const;
    [[nodiscard]] bool glowOn() const;

    Q_INVOKABLE void toggleBackdrop();
    // Decided by whether the glow is up, not by the stored switch: a glow that failed to show at
    // launch is started, not stopped. The stored switch then takes what the glow really did.
    Q_INVOKABLE void toggleGlow();

Q_SIGNALS:
    void changed();

private:
    QPointer<SettingsStore> m_settings;
    AmbientGlowSwitch *m_glow = nullptr;
};
