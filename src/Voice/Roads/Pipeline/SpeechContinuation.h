// What a dictation session heard of the ambient microphone: whether it heard speech, so that
// ambient silence may close it (a wake session only after its grace), and for a wake session
// aligned with its phrase whether speech went on after the phrase: a pause arms it, and a probe of
// live speech confirms it or, past the grace, ends the session as wake-only.
#pragma once

#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Roads/Pipeline/SessionWork.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

class EventLog;
class SettingsStore;
class SileroVADService;

class SpeechContinuation final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 probeIntervalMs = 250;
    static constexpr double probeMinimumSeconds = 0.6;

    struct Peers {
        Clock &clock;
        SileroVADService &vad;
        SettingsStore &settings;
        EventLog &log;
        // Whether `token` is still the session in hand.
        std::function<bool(const QUuid &token)> isCurrent;
        std::function<bool()> isStartingRecorder;
        // The session's host, named in the wake-only log line.
        std::function<QString()> sessionHost;
        // Ends the capture as the system's stop.
        std::function<void()> close;
    };

    // How long a wake session listens on after its phrase before silence may close it.
    [[nodiscard]] static double graceSeconds(const SettingsStore &settings);

    explicit SpeechContinuation(Peers peers);

    // A new session: nothing heard yet.
    void reset();
    // Speech already going on at the start of an aligned wake session must pause before the probe
    // may count speech; a probe still running goes.
    void prepare(bool aligned);
    void handleActivity(AmbientListenerService::Activity activity, bool endOfUtterance, bool aligned, bool wakeSession,
                        qint64 sessionStartMs);
    void startProbe(const QUuid &token, bool aligned, double graceSeconds);
    void cancelProbe();
    [[nodiscard]] bool timedOutWithoutContinuation() const { return m_timedOutWithoutContinuation; }

private:
    void scheduleProbeTick(const std::shared_ptr<SessionWork> &probe, const QUuid &token, bool aligned,
                           double graceSeconds, qint64 probeStartMs);
    void probeTick(const QUuid &token, bool aligned, double graceSeconds, qint64 probeStartMs);
    [[nodiscard]] double secondsSinceMs(qint64 startMs) const;

    Peers m_peers;
    std::shared_ptr<SessionWork> m_probe;
    bool m_armed = false;
    bool m_observed = false;
    bool m_sawVoiced = false;
    bool m_timedOutWithoutContinuation = false;
};
