// A transport that keeps every report it is given, for tests of the code above the client.
#pragma once

#include "Platform/CrashReporting/CrashReportTransport.h"

#include <QList>
#include <QMutex>

class RecordingCrashReportTransport final : public CrashReportTransport
{
public:
    bool send(const QJsonObject &report) override
    {
        QMutexLocker lock(&m_mutex);
        m_reports.append(report);
        return true;
    }

    [[nodiscard]] QList<QJsonObject> reports() const
    {
        QMutexLocker lock(&m_mutex);
        return m_reports;
    }

private:
    mutable QMutex m_mutex;
    QList<QJsonObject> m_reports;
};
