// The dictation session that holds the pipeline now: its token, what its start carried, where its
// text goes, whether its recorder start is still under way, and the app-wide dictation phase it
// writes. Every part of the pipeline reads and changes the session through it.
#pragma once

#include "AppState/DictationPhase.h"
#include "TextDelivery/TargetWindow.h"
#include "Voice/Roads/Pipeline/WakeMatchOrigin.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class AppState;
class HeadlessSessions;

class DictationSession final
{
public:
    // What a start carries into the session.
    struct Opening {
        QUuid token;
        QString activationSource;
        bool isSandboxedTryIt = false;
        QString postTriggerHint;
        QString wakeWordMatchedWord;
        std::optional<WakeMatchOrigin> wakeWordMatchOrigin;
        std::optional<QDateTime> wakeWordKeywordEndedAt;
    };

    // `processingLeft` is told each time the session stops processing, however it ends.
    DictationSession(AppState &appState, const HeadlessSessions &headless, QString ourApplicationID,
                     std::function<void()> processingLeft = {});

    [[nodiscard]] QUuid token() const { return m_token; }
    [[nodiscard]] bool isCurrent(const QUuid &token) const { return token == m_token; }
    // Current, or demoted to headless delivery and still running.
    [[nodiscard]] bool isLive(const QUuid &token) const;
    // The session may write the dictation phase: current, and not demoted to headless delivery.
    [[nodiscard]] bool ownsPhase(const QUuid &token) const;
    // Its text goes into another application: not a try-it, and a host that is not ours.
    [[nodiscard]] bool pastesExternally(const QString &host) const;

    [[nodiscard]] DictationPhase phase() const;
    void setPhase(const DictationPhase &phase);
    void setPanelSuppressed(bool suppressed);

    // A new session takes over with its recorder start under way.
    void open(const Opening &opening);
    // Where the session's text goes, read from the focus when it opens.
    void setHost(const QString &liveApplicationID, const QString &snapshotApplicationID, const QString &host,
                 const TargetWindow &window);
    // The recorder runs: a stop is no longer deferred.
    void recorderStarted();
    // Gives up the start under way, if any, with a fresh token: a late completion finds its own
    // token stale and lets the microphone go, and the next start is not refused as in flight.
    void abandonStart();
    // The recorder start failed: the session keeps its token to show the error.
    void recorderStartFailed();
    // Forgets the session altogether (a fresh token, nothing carried).
    void close();

    [[nodiscard]] QString activationSource() const { return m_activationSource; }
    [[nodiscard]] bool isSandboxedTryIt() const { return m_isSandboxedTryIt; }
    [[nodiscard]] bool isStartingRecorder() const { return m_isStartingRecorder; }
    // The session's microphone records (or is starting to) and no stop, cancel or failure has
    // ended it. The app-wide phase cannot tell: the island and others publish their own phases
    // over a session (a refusal, a reset for the next dictation) while it runs on.
    [[nodiscard]] bool isCapturing() const { return m_stage == Stage::capturing; }
    // A stop handed the capture on and the session has not shown how it ended yet.
    [[nodiscard]] bool isProcessing() const { return m_stage == Stage::processing; }
    // A stop took the capture over for its hand-off.
    void captureEnded() { setStage(Stage::processing); }
    // The capture was let go without a result to come.
    void captureDropped() { setStage(Stage::none); }
    // The session's delivered result is on show.
    void processingEnded();
    [[nodiscard]] bool stopRequestedDuringStart() const { return m_stopRequestedDuringStart; }
    // A stop asked for while the recorder starts waits for it.
    void requestStopDuringStart() { m_stopRequestedDuringStart = true; }
    void clearStopRequestedDuringStart() { m_stopRequestedDuringStart = false; }

    [[nodiscard]] QString host() const { return m_hostApplicationID; }
    [[nodiscard]] const TargetWindow &window() const { return m_window; }
    [[nodiscard]] QString liveApplicationID() const { return m_liveApplicationID; }
    [[nodiscard]] QString snapshotApplicationID() const { return m_snapshotApplicationID; }

    [[nodiscard]] QString postTriggerHint() const { return m_postTriggerHint; }
    // The hint is joined to the text once.
    void clearPostTriggerHint() { m_postTriggerHint.clear(); }
    [[nodiscard]] QString wakeWordMatchedWord() const { return m_wakeWordMatchedWord; }
    [[nodiscard]] std::optional<WakeMatchOrigin> wakeWordMatchOrigin() const { return m_wakeWordMatchOrigin; }
    [[nodiscard]] std::optional<QDateTime> wakeWordKeywordEndedAt() const { return m_wakeWordKeywordEndedAt; }
    [[nodiscard]] std::optional<QString> matchedEndWord() const { return m_matchedEndWord; }
    void setMatchedEndWord(const QString &word) { m_matchedEndWord = word; }

private:
    enum class Stage { none, capturing, processing };
    void setStage(Stage stage);

    AppState &m_appState;
    const HeadlessSessions &m_headless;
    const QString m_ourApplicationID;
    std::function<void()> m_processingLeft;

    QUuid m_token = QUuid::createUuid();
    std::optional<QString> m_matchedEndWord;
    QString m_postTriggerHint;
    QString m_wakeWordMatchedWord;
    std::optional<WakeMatchOrigin> m_wakeWordMatchOrigin;
    std::optional<QDateTime> m_wakeWordKeywordEndedAt;
    QString m_hostApplicationID;
    TargetWindow m_window;
    QString m_liveApplicationID;
    QString m_snapshotApplicationID;
    QString m_activationSource = QStringLiteral("hotkey");
    bool m_isStartingRecorder = false;
    Stage m_stage = Stage::none;
    bool m_stopRequestedDuringStart = false;
    bool m_isSandboxedTryIt = false;
};
