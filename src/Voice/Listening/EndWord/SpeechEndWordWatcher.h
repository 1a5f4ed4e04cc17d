// The end-word watcher: while a hands-free dictation records, on-device speech recognition runs
// over the ambient stream's 16 kHz lane, and the first end word the live transcript ends with
// (heard confidently, at least 3 s after arming) is reported, once per start(). It never stops a
// capture itself, never logs to the event log and shows nothing; its state is published.
#pragma once

#include "Platform/Speech/SpeechRecognizer.h"
#include "Platform/Speech/SpeechRecognizerFactory.h"
#include "Voice/Listening/EndWord/EndWordError.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Listening/EndWord/EndWordWatcherService.h"

#include "Core/Clock.h"

#include <functional>
#include <memory>
#include <optional>

class PermissionStatusReader;
class SettingsStore;
class TapSubscription;

class SpeechEndWordWatcher final : public EndWordWatcherService
{
    Q_OBJECT

public:
    static constexpr qint64 matchGraceMs = 3000;
    static constexpr qint64 noAudioTimeoutMs = 8000;

    // Joins the ambient stream's 16 kHz lane with `handler`; none when the stream refuses.
    using AudioSubscriber = std::function<std::unique_ptr<TapSubscription>(AudioInputBusService::TapHandler handler)>;

    struct Neighbours {
        AudioSubscriber subscribeToAudio;
        std::unique_ptr<SpeechRecognizerFactory> recognizers;
        PermissionStatusReader &permissions;
        // Asks for a fresh read of the permissions before they are checked.
        std::function<void()> refreshPermissions;
        // The desktop's preferred languages, in the user's order.
        std::function<QStringList()> systemLanguages;
    };

    SpeechEndWordWatcher(Neighbours neighbours, SettingsStore &settings, Clock &clock, QObject *parent = nullptr);
    ~SpeechEndWordWatcher() override;

    void start() override;
    void stop() override;
    [[nodiscard]] QStringList endWords() const override;
    [[nodiscard]] EndWordWatcherState state() const override { return m_state; }
    [[nodiscard]] QString partialTranscript() const override { return m_partialTranscript; }

    // The recognition loop's results arrive here (on the GUI thread).
    void handleRecognition(const SpeechRecognitionResult &result);

private:
    [[nodiscard]] bool isSpeechForceSuspended() const;
    void runStart(quint64 startToken);
    [[nodiscard]] std::optional<EndWordError> ensurePermissions();
    SpeechRecognizer *makeRecognizerIfNeeded();
    [[nodiscard]] std::optional<QString> chooseRecognizerLocale() const;
    [[nodiscard]] std::optional<EndWordError> installRecognitionLoop();
    void cleanupRecognitionLoopAfterFailure();
    void tearDownLoop();
    void fire(const QString &word);
    void setState(const EndWordWatcherState &state);
    void setPartialTranscript(const QString &transcript);

    Neighbours m_neighbours;
    SettingsStore &m_settings;
    Clock &m_clock;

    EndWordWatcherState m_state;
    QString m_partialTranscript;
    std::unique_ptr<SpeechRecognizer> m_recognizer;
    std::shared_ptr<SpeechRecognitionRequest> m_request;
    std::unique_ptr<SpeechRecognitionTask> m_task;
    std::unique_ptr<TapSubscription> m_audioSubscription;
    std::optional<Clock::TimerId> m_warmingWatchdog;
    bool m_hasFired = false;
    std::optional<qint64> m_armedAt;
    QString m_activeLoopID;
    // A start in flight, and the token that tells it whether a stop() came in between.
    bool m_startInFlight = false;
    quint64 m_startToken = 0;
};
