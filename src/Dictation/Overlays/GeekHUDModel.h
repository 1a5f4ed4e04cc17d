// What the heads-up display shows and does: the state word and colour, the listening-mode badge,
// the layout the two settings choose, the always-on counters, the process's CPU and memory, the
// backend cost of the last day, the debug-audio archive and its switch, the warning banner, the
// recent-events feed with its retries, the bug report, the hands-free power switch and the engine
// reset; with the live voice badges and the update badge beside it. Refreshed every 1.5 s on the
// clock while it lives.
#pragma once

#include "Core/Clock.h"
#include "Dictation/Overlays/GeekHUDEventFeed.h"
#include "Dictation/Overlays/GeekHUDUpdateBadge.h"
#include "Dictation/Overlays/GeekHUDVoiceBadges.h"
#include "Networking/DebugBugReportResponse.h"

#include <QCoro/QCoroTask>
#include <QColor>
#include <QFuture>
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
    Q_PROPERTY(QString costText READ costText NOTIFY readoutsChanged)
    Q_PROPERTY(QString archiveText READ archiveText NOTIFY readoutsChanged)
    Q_PROPERTY(bool keepDebugAudio READ keepDebugAudio WRITE setKeepDebugAudio NOTIFY keepDebugAudioChanged)
    // Always-on is engaged: the engine reset applies.
    Q_PROPERTY(bool engaged READ engaged NOTIFY stateChanged)
    // visible, title, detail.
    Q_PROPERTY(QVariantMap banner READ banner NOTIFY stateChanged)
    Q_PROPERTY(GeekHUDVoiceBadges *voice READ voice CONSTANT)
    // Null without an updater.
    Q_PROPERTY(GeekHUDUpdateBadge *updates READ updates CONSTANT)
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
        // Takes always-on down and brings it back a moment later.
        std::function<void()> resetEngine;
        // What the debug-audio archive takes on disk.
        std::function<qint64()> archiveBytes;
        std::function<bool()> voiceprintEnrolled;
        std::function<GeekHUDVoiceReadings()> voiceReadings;
        std::function<QString()> microphoneLabel;
        std::optional<GeekHUDUpdateBadge::Updater> updates;
        // Whether a speaker model is installed; none given counts as installed.
        std::function<bool()> speakerModelAvailable;
    };

    // The warning the banner shows.
    struct ActiveError {
        QString title;
        QString detail;
        // The always-on road's own last error, which dismissing clears.
        bool fromPipeline = false;
        friend bool operator==(const ActiveError &, const ActiveError &) = default;
    };

    static constexpr qint64 tickMs = 1500;
    static constexpr qint64 eventThrottleMs = 250;
    static constexpr qint64 costRefreshMs = 60'000;
    static constexpr int costWindowHours = 24;
    // The developer layout measures the archive on one tick in this many.
    static constexpr int archiveTickEvery = 3;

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
    [[nodiscard]] double costUSD() const { return m_costUSD; }
    [[nodiscard]] QString costText() const;
    [[nodiscard]] bool costRefreshRunning() const { return m_costRunning; }
    [[nodiscard]] QString archiveText() const;
    // The archive's size as a file size in kB, MB or GB; "Zero KB" when empty.
    [[nodiscard]] static QString archiveSizeText(qint64 bytes);
    [[nodiscard]] bool keepDebugAudio() const;
    void setKeepDebugAudio(bool keep);
    [[nodiscard]] bool engaged() const;
    [[nodiscard]] std::optional<ActiveError> activeError() const;
    [[nodiscard]] QVariantMap banner() const;
    [[nodiscard]] GeekHUDVoiceBadges *voice() const { return m_voice; }
    [[nodiscard]] GeekHUDUpdateBadge *updates() const { return m_updates; }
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
    Q_INVOKABLE void resetEngine();
    // Clears the always-on error; a warning that comes from a lasting condition stays hidden until
    // the condition changes.
    Q_INVOKABLE void dismissBanner();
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
    void keepDebugAudioChanged();

private:
    void tick();
    // Once a minute at most, the journal is scanned off the main thread.
    void refreshCostIfNeeded();
    void cancelCostRefresh();
    void refreshArchiveSize();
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

    GeekHUDVoiceBadges *m_voice = nullptr;
    GeekHUDUpdateBadge *m_updates = nullptr;
    Clock::TimerId m_tick = 0;
    QString m_layout;
    int m_ticks = 0;
    double m_costUSD = 0;
    std::optional<qint64> m_costStartedAt;
    bool m_costRunning = false;
    quint64 m_costGeneration = 0;
    QFuture<double> m_costScan;
    qint64 m_archiveBytes = 0;
    // What always-on lacks to tell the owner's voice, as of the last reading.
    enum class VoiceprintGap { none, notEnrolled, noSpeakerModel };
    [[nodiscard]] VoiceprintGap readVoiceprintGap() const;
    VoiceprintGap m_voiceprintGap = VoiceprintGap::none;
    std::optional<ActiveError> m_dismissed;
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
