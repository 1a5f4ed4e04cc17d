// A change of the effective input route: the new epoch and the inputs before and after.
#pragma once

#include <QString>

#include <optional>

struct RouteChange {
    quint64 epoch = 0;
    std::optional<QString> previousUID;
    std::optional<QString> currentUID;

    friend bool operator==(const RouteChange &, const RouteChange &) = default;
};
