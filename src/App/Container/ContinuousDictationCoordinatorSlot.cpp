#include "App/Container/Container.h"

#include "Voice/Routing/AbsentContinuousDictationCoordinator.h"

ContinuousDictationCoordinator &Container::continuousDictationCoordinator()
{
    return m_slots.slot<ContinuousDictationCoordinator>(
        "continuousDictationCoordinator", [] { return std::make_unique<AbsentContinuousDictationCoordinator>(); });
}
