// Whether this build is below the backend's minimum build, which blocks dictation.
#pragma once

#include <QString>

class AppVersionGate
{
public:
    virtual ~AppVersionGate() = default;

    [[nodiscard]] virtual bool isBlocked() const = 0;

protected:
    AppVersionGate() = default;
    AppVersionGate(const AppVersionGate &) = default;
    AppVersionGate &operator=(const AppVersionGate &) = default;
};
