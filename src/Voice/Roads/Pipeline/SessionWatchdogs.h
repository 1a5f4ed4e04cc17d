// The dictation session's timers: the watchdog on a recorder start that never finishes, the
// processing watchdog with its deadline (moved later to cover a long transcription), and the fade
// of a shown result or error back to idle. Each watchdog names the session token it was armed
// for; what a firing does is the session's.
#pragma once

#include "Core/Clock.h"

#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

class SessionWatchdogs final : public QObject
{
    Q_OBJECT

public:
    struct Peers {
        Clock &clock;
        std::function<void(const QUuid &token)> recorderStartDue;
        std::function<void(const QUuid &token)> processingDue;
        std::function<void()> fadeDue;
    };

    explicit SessionWatchdogs(Peers peers);

    void armRecorderStart(const QUuid &token, qint64 delayMs);
    void cancelRecorderStart();

    void armProcessing(const QUuid &token, qint64 delayMs);
    void cancelProcessing();
    [[nodiscard]] bool isProcessingArmed() const { return m_processing.has_value(); }
    // Until the armed processing watchdog fires.
    [[nodiscard]] qint64 processingRemainingMs() const;
    // The delay it was last armed with.
    [[nodiscard]] qint64 processingDelayMs() const { return m_processingDelayMs; }

    void scheduleFade(qint64 delayMs);
    void cancelFade();

private:
    Peers m_peers;
    std::optional<Clock::TimerId> m_recorderStart;
    std::optional<Clock::TimerId> m_processing;
    // When the armed processing watchdog fires, on the monotonic clock.
    qint64 m_processingDeadlineMs = 0;
    qint64 m_processingDelayMs = 0;
    std::optional<Clock::TimerId> m_fade;
};
