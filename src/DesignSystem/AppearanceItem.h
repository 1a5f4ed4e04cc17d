// A painted item whose properties all change its picture: each setter goes through `assign`,
// which repaints and tells QML once per real change.
#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class AppearanceItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit AppearanceItem(QQuickItem *parent = nullptr)
        : QQuickPaintedItem(parent)
    {
        setAntialiasing(true);
    }

Q_SIGNALS:
    // Any property that changes the picture.
    void appearanceChanged();

protected:
    template <typename T>
    void assign(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        update();
        Q_EMIT appearanceChanged();
    }
};
