// The pointer gesture that starts a dictation without the keyboard: a double press of the
// gesture button whose second press is held. Only observes: the clicks still reach the
// application under the pointer.
#pragma once

#include "Core/Clock.h"
#include "Triggers/Pointer/PointerClickCounting.h"

#include <QObject>
#include <QPoint>

#include <optional>

class EventLog;
class FaultReporter;
class RawInputObserver;
class SettingsStore;

class PointerActivationService final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 preCaptureDelayMs = 200;
    static constexpr qint64 commitDelayMs = 700;
    // A pointer further than this from the second press abandons the gesture before the commit.
    static constexpr double dragTolerance = 8.0;

    PointerActivationService(RawInputObserver &input, SettingsStore &settings, Clock &clock, EventLog &eventLog,
                             FaultReporter &faultReporter, PointerClickCounting clicks = {}, QObject *parent = nullptr);
    ~PointerActivationService() override;

    // Observes the pointer while the gesture is on, and follows the setting until stop().
    void start();
    // Drops a gesture in progress without an event and stops observing.
    void stop();

    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] bool isObserving() const { return m_observing; }
    [[nodiscard]] bool hasCandidate() const { return m_candidateToken.has_value(); }

Q_SIGNALS:
    // The second press has been held for the pre-capture delay.
    void preCaptureBegan();
    // The second press has been held for the commit delay.
    void committed();
    // The button went up after the commit.
    void released();
    // The gesture was abandoned before the commit, or switched off while in progress.
    void cancelled();

private:
    void registerMonitorsIfNeeded();
    void unregisterMonitors();
    void applyEnabledState();
    void handleButtonPressed(int button, QPoint position);
    void handleButtonReleased(int button);
    void handlePointerMoved(QPoint position);
    // The system's count of successive clicks for a press at `position` now.
    [[nodiscard]] int countClick(QPoint position);
    void beginPreCaptureIfStillHolding(quint64 token);
    void commitIfStillHolding(quint64 token);
    void cancelCandidate(bool sendEvent);
    void resetCandidate();

    RawInputObserver &m_input;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
    FaultReporter &m_faultReporter;
    PointerClickCounting m_clicks;

    bool m_started = false;
    bool m_observing = false;
    QList<QMetaObject::Connection> m_inputConnections;
    QMetaObject::Connection m_settingsConnection;

    // The multiple click the last press belonged to.
    struct LastPress {
        qint64 atMs = 0;
        QPoint position;
        int clickCount = 0;
    };
    std::optional<LastPress> m_lastPress;

    quint64 m_nextToken = 0;
    std::optional<quint64> m_candidateToken;
    QPoint m_candidateOrigin;
    bool m_candidateCommitted = false;
    std::optional<Clock::TimerId> m_preCaptureTask;
    std::optional<Clock::TimerId> m_commitTask;
};
