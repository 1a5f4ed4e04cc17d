/*
 * Builds the chat list enumerator from the workspace and the reader of accessible trees.
 */
#include "App/Container/FeatureSlots.h"

#include "Apps/Capabilities/ChatListEnumerator.h"

ChatListEnumerator &FeatureSlots::chatListEnumerator()
{
    return m_slots.slot<ChatListEnumerator>("chatListEnumerator", [this] {
        return std::make_unique<ChatListEnumerator>(workspace(), accessibleTreeReader());
    });
}
