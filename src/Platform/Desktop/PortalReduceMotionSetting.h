// Reduce motion from the desktop settings portal: GNOME's "enable-animations" switch, which the
// portal publishes for every desktop that has one. Without a portal (or without the key) motion
// stays on.
#pragma once

#include "Platform/Desktop/ReduceMotionSetting.h"

#include <QDBusConnection>
#include <QDBusMessage>

class PortalReduceMotionSetting final : public ReduceMotionSetting
{
    Q_OBJECT

public:
    // Asks the portal on the session bus.
    explicit PortalReduceMotionSetting(QObject *parent = nullptr);
    // Asks the portal on `bus` (tests hand in their own).
    explicit PortalReduceMotionSetting(const QDBusConnection &bus, QObject *parent = nullptr);

    [[nodiscard]] bool reduceMotion() const override { return m_reduceMotion; }
    // Whether a portal has answered the first read yet (or sent a change since).
    [[nodiscard]] bool answered() const { return m_answered; }

Q_SIGNALS:
    // The first read came back, with or without a value.
    void firstReadFinished();

private Q_SLOTS:
    void onSettingChanged(const QDBusMessage &change);

private:
    void apply(const QVariant &enableAnimations);

    bool m_reduceMotion = false;
    bool m_answered = false;
};
