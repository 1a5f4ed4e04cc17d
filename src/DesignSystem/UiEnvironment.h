// What the animated decorations read of their surroundings: whether the application is in front,
// whether the user asked the desktop for less motion, and how hot the machine runs.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class UiEnvironment : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool appActive READ appActive NOTIFY appActiveChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(ThermalState thermalState READ thermalState NOTIFY thermalStateChanged)

public:
    enum class ThermalState { Nominal, Fair, Serious, Critical };
    Q_ENUM(ThermalState)

    [[nodiscard]] bool appActive() const { return m_appActive; }
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    [[nodiscard]] ThermalState thermalState() const { return m_thermalState; }
    // Serious and critical: the decorations that economise draw less and less often.
    [[nodiscard]] bool underThermalPressure() const
    {
        return m_thermalState == ThermalState::Serious || m_thermalState == ThermalState::Critical;
    }

Q_SIGNALS:
    void appActiveChanged();
    void reduceMotionChanged();
    void thermalStateChanged();

protected:
    explicit UiEnvironment(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    void setAppActive(bool active);
    void setReduceMotion(bool reduce);
    void setThermalState(ThermalState state);

private:
    bool m_appActive = false;
    bool m_reduceMotion = false;
    ThermalState m_thermalState = ThermalState::Nominal;
};
