// A source of network path updates; the first update follows soon after start().
#pragma once

#include "Health/NetworkPath.h"

#include <QObject>

class NetworkPathMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;
    // No update is emitted after cancel().
    virtual void cancel() = 0;

Q_SIGNALS:
    void pathUpdated(const NetworkPath &path);
};
