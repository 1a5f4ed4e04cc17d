// Warming: the always-on road engaged while the ambient microphone does not deliver audio yet.
// Owns the flag and since when it is set, logs entry and exit with a full snapshot (and again at
// most every ten seconds while it lasts), and a watchdog that logs it again at 6 s and at 15 s.
#pragma once

#include "Core/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class AmbientListenerService;
class EventLog;

class ContinuousWarming final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 watchdogFirstMs = 6000;
    static constexpr qint64 watchdogSecondMs = 15000;
    static constexpr qint64 relogMs = 10000;

    struct Peers {
        AmbientListenerService &ambient;
        Clock &clock;
        EventLog &log;
        // The application in front, named in each log line.
        std::function<QString()> frontmost;
        // The route's own part of the snapshot logged with each line.
        std::function<QVariantMap()> routeSnapshot;
        // The flag changed.
        std::function<void()> changed;
    };

    explicit ContinuousWarming(Peers peers);
    ~ContinuousWarming() override;

    [[nodiscard]] bool isWarming() const { return m_warming; }
    void set(bool warming, const QString &reason, const QVariantMap &payload);
    // After the ambient microphone was reconciled: warming while the route wants the microphone
    // and its start is under way; never once it listens.
    void refresh(bool wantsAmbient);

private:
    void scheduleWatchdog(const QString &initialReason);
    void watchdogFired(const QString &message, const QString &reason, const QString &initialReason);
    [[nodiscard]] QVariantMap diagnostics(const QString &reason, const QVariantMap &extra) const;
    [[nodiscard]] QString ambientStateLabel() const;

    Peers m_peers;
    bool m_warming = false;
    std::optional<QDateTime> m_startedAt;
    Clock::TimerId m_firstTimer = 0;
    Clock::TimerId m_secondTimer = 0;
    QDateTime m_lastLogAt;
};
