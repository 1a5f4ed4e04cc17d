// How every service reports a fault to the crash and error reporter, behind its budget and cleaning.
#pragma once

#include <QString>
#include <QVariantMap>

// How much a fault matters: a warning is worth knowing of, an error is something that failed.
enum class FaultSeverity { warning, error };

// A fault as the reporter sees it: its type, domain and code make its default signature.
struct Fault {
    QString typeName;
    QString domain;
    qint64 code = 0;
    QString description;
    FaultSeverity severity = FaultSeverity::error;
};

class FaultReporter
{
public:
    virtual ~FaultReporter() = default;

    // Whether reports go anywhere; callers skip assembling costly extras otherwise. Any thread.
    [[nodiscard]] virtual bool isEnabled() const = 0;
    // Any thread. `signature` is dotted ("audio_liveness.stuck"); empty means the fault's own
    // "type|domain|code". Description and extras are cleaned before they leave.
    virtual void capture(const QString &signature, const Fault &error, const QVariantMap &extra = {}) = 0;

protected:
    FaultReporter() = default;
    FaultReporter(const FaultReporter &) = default;
    FaultReporter &operator=(const FaultReporter &) = default;
};
