// The always-on capture being recorded: the host and window it belongs to, its number, its file in
// the utterance folder with pre-roll, when it began, and its end, with the files handed over or
// deleted once they are closed. Whether a capture is under way is the coordinator's to say.
#pragma once

#include "TextDelivery/TargetWindow.h"
#include "Voice/Roads/Continuous/KeptUtterance.h"
#include "Voice/Roads/Continuous/KeptUtteranceRunner.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>

class AmbientListenerService;
class Clock;
class ContinuousSideStreams;
class EventLog;
class FocusedAppService;
class PerAppSettingsService;
class SettingsStore;

class AlwaysOnUtteranceCapture
{
public:
    static constexpr int preRollMs = 1800;
    using SecondaryFinalize = KeptUtteranceRunner::SecondaryFinalize;

    struct Peers {
        AmbientListenerService &ambient;
        FocusedAppService &focused;
        PerAppSettingsService &perApp;
        SettingsStore &settings;
        ContinuousSideStreams &sides;
        Clock &clock;
        EventLog &log;
    };

    // A capture's end: its files, closed by the finalizes.
    struct Ended {
        QCoro::Task<> primaryFinalize;
        std::optional<SecondaryFinalize> secondaryFinalize;
        QString secondaryPath;
        // None when no file was open.
        std::optional<QString> path;
        QDateTime startedAt;
        double durationSeconds = 0;
    };

    explicit AlwaysOnUtteranceCapture(Peers peers);

    // 0 when none is numbered.
    [[nodiscard]] quint64 id() const { return m_id; }
    void clearID() { m_id = 0; }
    [[nodiscard]] const QString &host() const { return m_host; }
    [[nodiscard]] const std::optional<QDateTime> &startedAt() const { return m_startedAt; }

    // Opens the next capture for the application in front, or for the last other one while this
    // application is in front. Why it could not, when it could not.
    [[nodiscard]] std::optional<QString> begin();
    // Ends the capture; its file and start are let go of when both were there.
    [[nodiscard]] Ended end();
    void logEnded(const Ended &ended) const;
    // The kept utterance of an end that had a file.
    [[nodiscard]] KeptUtterance keep(const Ended &ended) const;
    // Ends the capture without processing it; its files go once they are closed.
    void discard();
    // Lets go of the file and start of the capture.
    void forget();

private:
    [[nodiscard]] int silenceHysteresisMsFor(const QString &host) const;

    Peers m_peers;
    std::optional<QString> m_path;
    std::optional<QDateTime> m_startedAt;
    // The same moment on the monotonic clock, which the speculative embedding's audio is timed by.
    qint64 m_startedMonotonicMs = 0;
    quint64 m_sequence = 0;
    quint64 m_id = 0;
    QString m_host;
    TargetWindow m_window;
};
