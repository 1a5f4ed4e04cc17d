#include "App/Container/PlatformSlots.h"

#include "Core/AppIdentity.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "Platform/Workspace/X11Workspace.h"

Workspace &PlatformSlots::workspace()
{
    return m_slots.slot<Workspace>("workspace", [this] {
        const QString ours = QString::fromLatin1(AppIdentity::bundleIdentifier);
        auto workspace = std::make_unique<X11Workspace>(x11Connection(), ours);
        // Every application the user brings forward is kept out of diagnostic text from then on:
        // the dictation's window as well as the one the user left it for. Nolvar's own windows
        // name nothing of the user's.
        ApplicationsInSight &inSight = crashReporter().applicationsInSight();
        const auto note = [&inSight, ours](const QString &applicationID) {
            if (applicationID != ours)
                inSight.note(applicationID);
        };
        if (const auto front = workspace->frontmostApplication())
            note(front->applicationID);
        QObject::connect(workspace.get(), &Workspace::applicationActivated, workspace.get(),
                         [note](const RunningApplication &application) { note(application.applicationID); });
        return workspace;
    });
}
