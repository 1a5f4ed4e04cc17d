// A fault reporter that keeps every captured fault, for tests to inspect.
#pragma once

#include "Core/FaultReporter.h"

#include <QList>
#include <QMutex>
#include <QStringList>

// Captures may come from one thread while a test reads from another; access to the private state
// goes through the lock.
class RecordingFaultReporter final : public FaultReporter
{
public:
    struct Capture {
        QString signature;
        Fault error;
        QVariantMap extra;
    };

    [[nodiscard]] bool isEnabled() const override;
    void capture(const QString &signature, const Fault &error, const QVariantMap &extra = {}) override;

    void setEnabled(bool enabled);
    [[nodiscard]] QList<Capture> captures() const;
    [[nodiscard]] QStringList signatures() const;
    void clear();

private:
    // Mutable so that the const readers can lock it.
    mutable QMutex m_lock;
    // Reported by isEnabled() only; it filters nothing.
    bool m_enabled = true;
    QList<Capture> m_captures;
};
