// How hot the machine runs, as a level the interface can economise on, followed live.
#pragma once

#include <QObject>
#include <QString>

class ThermalPressure : public QObject
{
    Q_OBJECT

public:
    enum class Level { nominal, fair, serious, critical };

    ~ThermalPressure() override = default;

    [[nodiscard]] virtual Level level() const = 0;
    // "nominal", "fair", "serious" or "critical", as diagnostics name the level.
    [[nodiscard]] static QString label(Level level)
    {
        switch (level) {
        case Level::nominal:
            return QStringLiteral("nominal");
        case Level::fair:
            return QStringLiteral("fair");
        case Level::serious:
            return QStringLiteral("serious");
        case Level::critical:
            break;
        }
        return QStringLiteral("critical");
    }

Q_SIGNALS:
    void levelChanged(ThermalPressure::Level level);

protected:
    explicit ThermalPressure(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
