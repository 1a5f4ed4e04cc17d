// Where backend faults go: the crash and error reporter, behind its budget and sanitiser.
#pragma once

#include <QString>
#include <QVariantMap>

class FaultReportSink
{
public:
    virtual ~FaultReportSink() = default;

    // Whether the reporter has been started; nothing is worth assembling otherwise.
    [[nodiscard]] virtual bool isEnabled() const = 0;
    // `errorType` names the error's type, `description` is its text.
    virtual void capture(const QString &errorType, const QString &description, const QString &signature,
                         const QVariantMap &extra) = 0;
};
