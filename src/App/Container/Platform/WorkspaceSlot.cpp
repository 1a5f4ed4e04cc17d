#include "App/Container/PlatformSlots.h"

#include "Core/AppIdentity.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "Platform/Workspace/X11Workspace.h"

Workspace &PlatformSlots::workspace()
{
    return m_slots.slot<Workspace>("workspace", [this] {
        auto workspace = std::make_unique<X11Workspace>(x11Connection(),
                                                        QString::fromLatin1(AppIdentity::bundleIdentifier));
        // Every application the user brings forward is kept out of diagnostic text from then on:
        // the dictation's window as well as the one the user left it for.
        ApplicationsInSight &inSight = crashReporter().applicationsInSight();
        if (const auto front = workspace->frontmostApplication())
            inSight.note(front->applicationID);
        QObject::connect(
            workspace.get(), &Workspace::applicationActivated, workspace.get(),
            [&inSight](const RunningApplication &application) { inSight.note(application.applicationID); });
        return workspace;
    });
}
