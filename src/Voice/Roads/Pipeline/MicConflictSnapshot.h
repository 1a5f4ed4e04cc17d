// Which application was in front when a clip came back silent, and whether it is one known to
// take the microphone.
#pragma once

#include <QSet>
#include <QString>

class Workspace;

struct MicConflictSnapshot {
    // "nil" when nothing is in front or the window names no application.
    QString frontmostApplicationID;
    QString frontmostName;
    bool isKnownMicGrabber = false;

    // Reads the workspace now; `ourApplicationID` is this application's own id.
    [[nodiscard]] static MicConflictSnapshot capture(Workspace &workspace, const QString &ourApplicationID);
    // Browsers and call applications that hold the microphone, with their desktop ids.
    [[nodiscard]] static const QSet<QString> &knownMicGrabbers();
};
