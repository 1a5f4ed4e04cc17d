// The desktop's wish for less motion on screen (its "reduce animations" accessibility switch),
// read once and followed live.
#pragma once

#include <QObject>

class ReduceMotionSetting : public QObject
{
    Q_OBJECT

public:
    ~ReduceMotionSetting() override = default;

    [[nodiscard]] virtual bool reduceMotion() const = 0;

Q_SIGNALS:
    void reduceMotionChanged(bool reduceMotion);

protected:
    explicit ReduceMotionSetting(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
