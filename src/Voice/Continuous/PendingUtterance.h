// One transcribed always-on utterance waiting for the join window: its text, the application that
// had focus when it began, its capture number and whether it must go to the clipboard only.
#pragma once

#include <QDateTime>
#include <QString>

struct PendingUtterance {
    QString text;
    QString host;
    // 0 for an utterance that was not captured live (a resend).
    quint64 captureID = 0;
    bool forceClipboardDelivery = false;
    QDateTime endedAt;
};
