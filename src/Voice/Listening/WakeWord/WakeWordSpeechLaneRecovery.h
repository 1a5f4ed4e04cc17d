// The speech lane's way back after its recogniser failed: the count of errors in a row and its
// cap, the back-off before the next request, and the scheduled re-arm with its attempts.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordError.h"
#include "Voice/Listening/WakeWord/WakeWordSpeechLanePeers.h"
#include "Voice/Listening/WakeWord/WakeWordTextProducerLifecycle.h"

#include "Core/Clock.h"
#include "Platform/Speech/SpeechRecognizer.h"

#include <QDateTime>
#include <QPointer>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <optional>

class WakeWordSpeechLaneRecovery final
{
public:
    static constexpr int maximumConsecutiveErrors = 3;

    // What the recovery asks of the lane that owns it.
    struct Lane {
        // Installs a fresh loop; the error when it could not.
        std::function<std::optional<WakeWordError>()> install;
        // Ends the loop after a failure, its producer generation with it.
        std::function<void()> tearDown;
        std::function<std::optional<WakeWordTextProducerGeneration>()> generation;
        std::function<QDateTime()> lastInstallAt;
        // The strict on-device request said nothing and took none of its audio.
        std::function<bool()> recognizerFailedSilently;
        std::function<void(const QString &reason, const std::optional<QString> &error)> switchToNetworkRecognition;
        std::function<bool()> shouldSuspendForBluetoothRoute;
        std::function<bool()> inputIsBluetooth;
        // A re-armed loop gets its silence-boundary and duration-cap recycles.
        std::function<void(const QString &setupID)> installRecycles;
    };

    // `detector` and `clock` outlive the recovery; `context` ends its timer when it goes.
    WakeWordSpeechLaneRecovery(const WakeWordSpeechLanePeers &detector, Lane lane, Clock &clock, QObject *context);

    // A result came: the errors in a row are over.
    void noteResult() { m_consecutiveErrors = 0; }
    void resetSession()
    {
        m_consecutiveErrors = 0;
        m_rearmAttempts = 0;
    }
    // A recognition error of the running loop: retried after a back-off, or the lane given up.
    void handleError(const SpeechRecognitionError &error, const WakeWordTextProducerGeneration &generation);
    void scheduleRearm(const QString &setupID, double delaySeconds, const QString &reason);
    void cancelRearm();
    [[nodiscard]] bool rearmScheduled() const { return m_rearmTask.has_value(); }
    [[nodiscard]] int consecutiveErrors() const { return m_consecutiveErrors; }

private:
    void cancelTimer();
    void runRearm(const QUuid &rearmID, const QString &setupID, const QString &reason);
    void log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra = {});
    void log(const QString &step, const QString &message, const QVariantMap &extra = {});

    const WakeWordSpeechLanePeers &m_detector;
    Lane m_lane;
    Clock &m_clock;
    QPointer<QObject> m_context;

    int m_consecutiveErrors = 0;
    int m_fastBenignRejectStreak = 0;
    std::optional<Clock::TimerId> m_rearmTask;
    std::optional<QUuid> m_rearmID;
    int m_rearmAttempts = 0;
};
