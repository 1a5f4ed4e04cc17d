// Whether an application has an enabled capability (such as voice chat switching).
#pragma once

#include <QString>

class CapabilityAvailability
{
public:
    virtual ~CapabilityAvailability() = default;

    [[nodiscard]] virtual bool hasEnabledCapabilities(const QString &foregroundApplicationID) const = 0;

protected:
    CapabilityAvailability() = default;
    CapabilityAvailability(const CapabilityAvailability &) = default;
    CapabilityAvailability &operator=(const CapabilityAvailability &) = default;
};
