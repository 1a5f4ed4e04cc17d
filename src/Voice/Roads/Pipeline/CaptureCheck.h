// What one stopped dictation capture carries from the hand-off into its checks and the remote
// flow: the recording, the session's host and window, its id and mode, and its wake facts, fixed
// at the hand-off so a session demoted afterwards keeps its own.
#pragma once

#include "TextDelivery/TargetWindow.h"
#include "Voice/Input/Capture/CapturedRecording.h"
#include "Voice/Roads/Pipeline/WakeMatchOrigin.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

struct CaptureCheck {
    CapturedRecording recording;
    QString host;
    TargetWindow window;
    QString sessionID;
    QString mode;
    QUuid token;
    bool keywordBoundaryAvailable = false;
    bool timedOutWithoutFreshSpeech = false;
    bool postTriggerHintIsEmpty = true;
    bool historyOnly = false;
    bool isSandboxedTryIt = false;
    QString wakeWordMatchedWord;
    std::optional<WakeMatchOrigin> wakeWordMatchOrigin;
    std::optional<QDateTime> wakeWordKeywordEndedAt;
};
