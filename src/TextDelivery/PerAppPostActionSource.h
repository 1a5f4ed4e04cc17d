// What the per-application settings say about an application's post-paste key.
#pragma once

#include "Models/PostAction.h"

#include <optional>

class PerAppPostActionSource
{
public:
    virtual ~PerAppPostActionSource() = default;

    // The stored action of an application that has settings; none when it has none.
    [[nodiscard]] virtual std::optional<PostAction> configuredPostAction(const QString &applicationID) const = 0;

    // Answers "not configured" for every application (until per-application settings exist).
    [[nodiscard]] static const PerAppPostActionSource &unconfigured();

protected:
    PerAppPostActionSource() = default;
    PerAppPostActionSource(const PerAppPostActionSource &) = default;
    PerAppPostActionSource &operator=(const PerAppPostActionSource &) = default;
};
