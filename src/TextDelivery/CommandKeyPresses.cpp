#include "TextDelivery/CommandKeyPresses.h"

#include "Platform/Keys/KeyPoster.h"

CommandKeyPresses::CommandKeyPresses(KeyPoster &keys, std::function<bool()> accessibilityGranted)
    : m_keys(keys)
    , m_accessibilityGranted(std::move(accessibilityGranted))
{
}

bool CommandKeyPresses::mayPress() const
{
    return m_accessibilityGranted() && m_keys.canPost();
}

bool CommandKeyPresses::press(quint16 virtualKey, quint64 flags)
{
    return mayPress() && m_keys.postKeyPair(virtualKey, flags, 0);
}

bool CommandKeyPresses::pressSystemKey(SystemKey key)
{
    return mayPress() && m_keys.postSystemKey(key);
}
