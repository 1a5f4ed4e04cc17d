// What the heads-up display shows and does: the state word and colour, the listening-mode badge,
// the layout the two settings choose, the always-on counters, the process's CPU and memory, the
// recent-events feed with its retries, the bug report and the hands-free power switch. Refreshed
// every 1.5 s on the clock while it lives.
#pragma once

#include "Core/Clock.h"
#include "Dictation/Overlays/GeekHUDEventFeed.h"
#include "Networking/DebugBugReportResponse.h"

#include <QCoro/QCoroTask>
#include <QColor>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class AppState;
class ContinuousDictationCoordinator;
class DebugEvent;
class DebugLogService;
class DictationModeController;
class EventLog;
class ProcessMetricsProbe;
class SettingsStore;

class GeekHUDModel final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The heads-up display's controller builds it")

    // "compact", "user" or "developer".
    Q_PROPERTY(QString layout READ layout NOTIFY layoutChanged)
    Q_PROPERTY(bool compact READ compact NOTIFY layoutChanged)
    Q_PROPERTY(QString stateLabel READ stateLabel NOTIFY stateChanged)
    Q_PROPERTY(QColor stateColor READ stateColor NOTIFY stateChanged)
    Q_PROPERTY(QString modeText READ modeText NOTIFY stateChanged)
    Q_PROPERTY(QColor modeColor READ modeColor NOTIFY stateChanged)
    Q_PROPERTY(bool handsFreeOn READ handsFreeOn NOTIFY stateChanged)
    // Each: label, value (always-on counters, in the layout's order).
    Q_PROPERTY(QVariantList counters READ counters NOTIFY stateChanged)
    Q_PROPERTY(QString focusLabel READ focusLabel NOTIFY readoutsChanged)
    Q_PROPERTY(QString cpuText READ cpuText NOTIFY readoutsChanged)
    Q_PROPERTY(QColor cpuColor READ cpuColor NOTIFY readoutsChanged)
    Q_PROPERTY(QString memText READ memText NOTIFY readoutsChanged)
    Q_PROPERTY(QColor memColor READ memColor NOTIFY readoutsChanged)
    Q_PROPERTY(QString tasksText READ tasksText NOTIFY readoutsChanged)
    Q_PROPERTY(QColor tasksColor READ tasksColor NOTIFY readoutsChanged)
    // Each: id, kind, time, message, glyph, color, wake, canRetry, retrying.
    Q_PROPERTY(QVariantList events READ events NOTIFY eventsChanged)
    Q_PROPERTY(bool sendingReport READ sendingReport NOTIFY reportChanged)
    Q_PROPERTY(QString reportStatus READ reportStatus NOTIFY reportChanged)

public:
    // What the display reaches beyond the services it observes.
    struct Actions {
        // The application in front, as its identifier; empty without one.
        std::function<QString()> frontmost;
        std::function<QCoro::Task<>(const DebugEvent &)> retry;
        std::function<QCoro::Task<DebugBugReportResponse>()> sendReport;
        // The memory watchdog's verdict: 0 healthy, 1 elevated, 2 critical.
        std::function<int()> memoryHealth;
    };

    static constexpr qint64 tickMs = 1500;
    static constexpr qint64 eventThrottleMs = 250;

    GeekHUDModel(AppState &appState, ContinuousDictationCoordinator &continuous, DictationModeController &modes,
                 SettingsStore &settings, ProcessMetricsProbe &metrics, DebugLogService &debugLog, Clock &clock,
                 EventLog &log, Actions actions, QObject *parent = nullptr);
    ~GeekHUDModel() override;

    [[nodiscard]] QString layout() const;
    [[nodiscard]] bool compact() const;
    [[nodiscard]] QString stateLabel() const;
    [[nodiscard]] QColor stateColor() const;
    [[nodiscard]] QString modeText() const;
    [[nodiscard]] QColor modeColor() const;
    [[nodiscard]] bool handsFreeOn() const;
    [[nodiscard]] QVariantList counters() const;
    [[nodiscard]] QString focusLabel() const;
    [[nodiscard]] double cpuPercent() const { return m_cpuPercent; }
    [[nodiscard]] double memoryMB() const { return m_memoryMB; }
    [[nodiscard]] QString cpuText() const;
    [[nodiscard]] QColor cpuColor() const;
    [[nodiscard]] QString memText() const;
    [[nodiscard]] QColor memColor() const;
    [[nodiscard]] QString tasksText() const;
    [[nodiscard]] QColor tasksColor() const;
    [[nodiscard]] QVariantList events() const;
    [[nodiscard]] const QList<GeekHUDEventFeed::Row> &rows() const { return m_rows; }
    [[nodiscard]] bool sendingReport() const { return m_sendingReport; }
    [[nodiscard]] QString reportStatus() const { return m_reportStatus; }

    // Reads the focus, CPU, memory and in-flight tasks now, as each tick does.
    void refreshReadouts();
    // Rebuilds the feed from the log.
    void refreshEvents();

    Q_INVOKABLE void toggleCompact();
    Q_INVOKABLE void togglePower();
    Q_INVOKABLE void sendBugReport();
    // Runs the row's retry once; a second call while it runs does nothing.
    Q_INVOKABLE void retry(const QString &id);
    [[nodiscard]] bool isRetrying(const QUuid &id) const { return m_retrying.contains(id); }

Q_SIGNALS:
    void layoutChanged();
    // The compact switch was flipped from the display; the window resizes to the new layout.
    void modeDidChange();
    void stateChanged();
    void readoutsChanged();
    void eventsChanged();
    void reportChanged();

private:
    void settingChanged(const QString &key);
    void eventLogged(const std::shared_ptr<const DebugEvent> &event);
    void deliverThrottledEvent();
    void setRows(const QList<GeekHUDEventFeed::Row> &rows);
    QCoro::Task<> runRetry(std::shared_ptr<const DebugEvent> event);
    QCoro::Task<> runReport();
    [[nodiscard]] std::optional<std::pair<QString, QColor>> readinessStatus() const;

    AppState &m_appState;
    ContinuousDictationCoordinator &m_continuous;
    DictationModeController &m_modes;
    SettingsStore &m_settings;
    ProcessMetricsProbe &m_metrics;
    DebugLogService &m_debugLog;
    Clock &m_clock;
    EventLog &m_log;
    Actions m_actions;

    Clock::TimerId m_tick = 0;
    Clock::TimerId m_eventThrottle = 0;
    std::shared_ptr<const DebugEvent> m_pendingEvent;
    QString m_frontmost;
    double m_cpuPercent = 0;
    double m_memoryMB = 0;
    int m_inflightTasks = 0;
    std::optional<double> m_lastCpuSeconds;
    qint64 m_lastCpuAt = 0;
    QList<GeekHUDEventFeed::Row> m_rows;
    QSet<QUuid> m_retrying;
    bool m_sendingReport = false;
    QString m_reportStatus;
};
