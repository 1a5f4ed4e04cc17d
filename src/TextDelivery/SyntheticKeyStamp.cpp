#include "TextDelivery/SyntheticKeyStamp.h"

#include <QElapsedTimer>
#include <QMutex>

#include <limits>
#include <optional>

namespace
{
QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

std::optional<QElapsedTimer> &stamp()
{
    static std::optional<QElapsedTimer> value;
    return value;
}
}

void SyntheticKeyStamp::markPosted()
{
    QMutexLocker locker(&lock());
    QElapsedTimer timer;
    timer.start();
    stamp() = timer;
}

double SyntheticKeyStamp::secondsSinceLastPost()
{
    std::optional<QElapsedTimer> copy;
    {
        QMutexLocker locker(&lock());
        copy = stamp();
    }
    if (!copy)
        return std::numeric_limits<double>::infinity();
    return double(copy->nsecsElapsed()) / 1e9;
}
