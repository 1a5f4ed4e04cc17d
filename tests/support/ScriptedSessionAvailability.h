// Whether the user has a usable backend session, as the test sets it.
#pragma once

#include "Companion/SessionAvailability.h"

class ScriptedSessionAvailability final : public SessionAvailability
{
    Q_OBJECT

public:
    [[nodiscard]] bool hasUsableBackendSession() const override { return m_usable; }
    void setUsable(bool usable)
    {
        m_usable = usable;
        Q_EMIT changed();
    }

private:
    bool m_usable = true;
};
