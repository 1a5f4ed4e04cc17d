#include "App/Container/Container.h"

#include "Voice/PerAppPostActionSource.h"
#include "Voice/PostActionResolver.h"

PostActionResolver &Container::postActionResolver()
{
    return m_slots.slot<PostActionResolver>("postActionResolver", [this] {
        // Per-application settings answer "not configured" until they have a store of their own.
        return std::make_unique<PostActionResolver>(settings(), PerAppPostActionSource::unconfigured());
    });
}
