/*
 * Reads the frontmost application once and turns it into an id, a name fit for a message and a
 * flag from the known list. The checks on an empty or too quiet clip use it to choose their
 * message and fill their log entry.
 */
#include "Voice/Roads/Pipeline/MicConflictSnapshot.h"

#include "Platform/Workspace/ApplicationEquivalents.h"
#include "Platform/Workspace/Workspace.h"
#include "Voice/Roads/Pipeline/CaptureMessages.h"

using namespace Qt::StringLiterals;

const QSet<QString> &MicConflictSnapshot::knownMicGrabbers()
{
    // Built on the first call and then shared. Each listed id is kept beside its Linux
    // equivalents, so either form matches.
    static const QSet<QString> ids = [] {
        const QStringList designIDs{u"com.apple.Safari"_s,         u"com.google.Chrome"_s,       u"com.apple.FaceTime"_s,
                                    u"us.zoom.xos"_s,              u"com.microsoft.teams2"_s,    u"com.tinyspeck.slackmacgap"_s,
                                    u"com.hnc.Discord"_s,          u"com.apple.iChat"_s,         u"com.microsoft.teams"_s};
        QSet<QString> expanded;
        for (const QString &design : designIDs) {
            expanded.insert(design);
            for (const QString &linuxID : ApplicationEquivalents::linuxIDs(design))
                expanded.insert(linuxID);
        }
        return expanded;
    }();
    return ids;
}

MicConflictSnapshot MicConflictSnapshot::capture(Workspace &workspace, const QString &ourApplicationID)
{
    const std::optional<RunningApplication> frontmost = workspace.frontmostApplication();
    const QString id = frontmost && !frontmost->applicationID.isEmpty() ? frontmost->applicationID : u"nil"_s;
    // Our own window in front says nothing about who holds the microphone, so the name stays
    // neutral and the flag false.
    if (!ourApplicationID.isEmpty() && id == ourApplicationID)
        return {id, CaptureMessages::anotherApp(), false};
    QString name = frontmost ? frontmost->displayName : QString();
    // Falls back from display name to application id, then to the neutral wording, so a message
    // has something to show.
    if (name.isEmpty())
        name = frontmost && !frontmost->applicationID.isEmpty() ? frontmost->applicationID : CaptureMessages::anotherApp();
    return {id, name, knownMicGrabbers().contains(id)};
}
