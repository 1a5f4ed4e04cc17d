// How hot the machine runs, as a level the interface can economise on, followed live.
#pragma once

#include <QObject>

class ThermalPressure : public QObject
{
    Q_OBJECT

public:
    enum class Level { nominal, fair, serious, critical };

    ~ThermalPressure() override = default;

    [[nodiscard]] virtual Level level() const = 0;

Q_SIGNALS:
    void levelChanged(ThermalPressure::Level level);

protected:
    explicit ThermalPressure(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
