#include "App/Container/PlatformSlots.h"

#include "App/Instance/SingleInstanceRule.h"
#include "Models/ModelContainerProvider.h"

#include <cerrno>
#include <csignal>

ModelContainer &PlatformSlots::modelContainer()
{
    return m_slots.slot<ModelContainer>("modelContainer", [this] {
        // The copies this launch found quitting may still hold the store as they end; nothing else
        // of ours does, since a copy opens it only once it knows it is the one that serves.
        const auto copyOfOursIsLeaving = [this] {
            if (!m_slots.isBuilt("singleInstanceRule"))
                return false;
            for (const qint32 pid : singleInstanceRule().departingCopies()) {
                if (::kill(pid_t(pid), 0) == 0 || errno == EPERM)
                    return true;
            }
            return false;
        };
        // A store that falls back to memory is reported to the crash reporter.
        return ModelContainerProvider::makeContainer(faultReporter(), copyOfOursIsLeaving);
    });
}
