#include "App/Container/Container.h"

#include "Apps/Capabilities/ChatListEnumerator.h"

ChatListEnumerator &Container::chatListEnumerator()
{
    return m_slots.slot<ChatListEnumerator>("chatListEnumerator", [this] {
        return std::make_unique<ChatListEnumerator>(workspace(), accessibleTreeReader());
    });
}
