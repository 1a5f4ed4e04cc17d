// The session's recorder start and how it ends: the capture begun (the per-app limits, the
// end-word watcher, the begin line in the log) and a stop asked for meanwhile carried out, the
// failure shown, or the start given up when its watchdog fires first.
#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

class CaptureWatchers;
class Clock;
class DictationSession;
class EventLog;
class FaultReporter;
class HotkeyCaptureService;
class SessionWatchdogs;

class SessionRecorderStart final : public QObject
{
    Q_OBJECT

public:
    struct Peers {
        HotkeyCaptureService &recorder;
        DictationSession &session;
        CaptureWatchers &watchers;
        SessionWatchdogs &watchdogs;
        Clock &clock;
        EventLog &eventLog;
        FaultReporter &faultReporter;
        // The user's stop, carried out once the recorder runs.
        std::function<void()> stop;
    };

    // What the recorder start carries.
    struct Request {
        QUuid token;
        std::optional<qint64> preRollMs;
        std::optional<QDateTime> keywordEndedAt;
        qint64 startedAtMs = 0;
        QString liveApplicationID;
        QString snapshotApplicationID;
        QString hint;
        // Whether ambient silence closes the capture, and that policy's stored name.
        bool closesOnAmbientSilence = false;
        QString completionPolicy;
    };

    explicit SessionRecorderStart(Peers peers);

    // Starts the recorder for the session the request names; never waits.
    void begin(Request request);
    // The start never finished: the session gives it up and shows why.
    void watchdogFired(const QUuid &token);

private:
    QCoro::Task<> run(Request request);
    void failed(const QString &typeName, const QString &description);
    void logCaptureBegin(const Request &request);
    // Stops once the capture holds the shortest recording a release keeps.
    void startDeferredStop(const QUuid &token);

    Peers m_peers;
};
