/*
 * Holds the state of one dictation at a time and tells other code whether a token still belongs to
 * it. open installs a start's values and token and moves the stage to capturing; captureEnded,
 * captureDropped, processingEnded, recorderStartFailed and close move it on through setStage.
 * Replacing m_token makes earlier tokens stale, so late callers compare theirs through isCurrent,
 * isLive or ownsPhase before they act. Phase writes go to the shared AppState, which other parts
 * write as well.
 */
#include "Voice/Roads/Pipeline/DictationSession.h"

#include "AppState/AppState.h"
#include "Voice/Roads/Pipeline/HeadlessSessions.h"

#include <utility>

DictationSession::DictationSession(AppState &appState, const HeadlessSessions &headless, QString ourApplicationID,
                                   std::function<void()> processingLeft)
    : m_appState(appState)
    , m_headless(headless)
    , m_ourApplicationID(std::move(ourApplicationID))
    , m_processingLeft(std::move(processingLeft))
{
}

void DictationSession::setStage(Stage stage)
{
    // Worked out before m_stage is overwritten, and the callback runs after it, so a listener
    // already reads the new stage. Going from processing to processing does not call it.
    const bool leavesProcessing = m_stage == Stage::processing && stage != Stage::processing;
    m_stage = stage;
    if (leavesProcessing && m_processingLeft)
        m_processingLeft();
}

bool DictationSession::isLive(const QUuid &token) const
{
    return isCurrent(token) || m_headless.contains(token);
}

bool DictationSession::ownsPhase(const QUuid &token) const
{
    // The headless test matters because a demoted token can still equal m_token until the next
    // open replaces it.
    return isCurrent(token) && !m_headless.contains(token);
}

bool DictationSession::pastesExternally(const QString &host) const
{
    // An empty host counts as not external: with no known target, nothing is treated as a paste
    // into another application.
    return !m_isSandboxedTryIt && !host.isEmpty() && host != m_ourApplicationID;
}

DictationPhase DictationSession::phase() const
{
    return m_appState.dictationPhase();
}

void DictationSession::setPhase(const DictationPhase &phase)
{
    // The session's own ending (its result, an error, idle) closes its processing; another
    // part's phase never does, since it is not written through here.
    if (!phase.is(DictationPhase::Kind::processing))
        processingEnded();
    m_appState.setDictationPhase(phase);
}

void DictationSession::processingEnded()
{
    if (m_stage == Stage::processing)
        setStage(Stage::none);
}

void DictationSession::setPanelSuppressed(bool suppressed)
{
    m_appState.setDictationPanelSuppressed(suppressed);
}

void DictationSession::open(const Opening &opening)
{
    m_isSandboxedTryIt = opening.isSandboxedTryIt;
    m_matchedEndWord.reset();
    m_postTriggerHint = opening.postTriggerHint;
    m_wakeWordMatchedWord = opening.wakeWordMatchedWord;
    m_wakeWordMatchOrigin = opening.wakeWordMatchOrigin;
    m_wakeWordKeywordEndedAt = opening.wakeWordKeywordEndedAt;
    m_activationSource = opening.activationSource;
    m_isStartingRecorder = true;
    // Opening over a session still in processing calls m_processingLeft here, while m_token is
    // still the older session's; the new token is set last.
    setStage(Stage::capturing);
    m_stopRequestedDuringStart = false;
    m_token = opening.token;
}

void DictationSession::setHost(const QString &liveApplicationID, const QString &snapshotApplicationID,
                               const QString &host, const TargetWindow &window)
{
    m_liveApplicationID = liveApplicationID;
    m_snapshotApplicationID = snapshotApplicationID;
    m_hostApplicationID = host;
    m_window = window;
}

void DictationSession::recorderStarted()
{
    m_isStartingRecorder = false;
}

void DictationSession::abandonStart()
{
    // The token changes before the flags are reset, so a completion that carries the old one fails
    // isCurrent from here on.
    m_token = QUuid::createUuid();
    recorderStartFailed();
}

void DictationSession::recorderStartFailed()
{
    m_isStartingRecorder = false;
    setStage(Stage::none);
    m_stopRequestedDuringStart = false;
}

void DictationSession::close()
{
    // Runs first, so a processingLeft listener can still read the host and wake values cleared
    // below.
    setStage(Stage::none);
    m_matchedEndWord.reset();
    m_postTriggerHint.clear();
    m_wakeWordMatchedWord.clear();
    m_wakeWordMatchOrigin.reset();
    m_wakeWordKeywordEndedAt.reset();
    m_hostApplicationID.clear();
    m_liveApplicationID.clear();
    m_snapshotApplicationID.clear();
    m_activationSource = QStringLiteral("hotkey");
    m_isSandboxedTryIt = false;
}
