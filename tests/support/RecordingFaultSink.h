// A crash reporter stand-in that keeps every captured fault for inspection.
#pragma once

#include "Networking/FaultReportSink.h"

#include <QList>

// Holds no lock, so captures and reads must not overlap across threads.
class RecordingFaultSink : public FaultReportSink
{
public:
    struct Fault {
        QString errorType;
        QString description;
        QString signature;
        QVariantMap extra;
    };

    [[nodiscard]] bool isEnabled() const override { return m_enabled; }
    void capture(const QString &errorType, const QString &description, const QString &signature,
                 const QVariantMap &extra) override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    // A reference to the live list, not a snapshot: later captures show through it, and iterators
    // into it may not survive them.
    [[nodiscard]] const QList<Fault> &faults() const { return m_faults; }
    [[nodiscard]] QStringList signatures() const;

private:
    bool m_enabled = true;
    QList<Fault> m_faults;
};
