// Why a lane's buffers stopped or changed: the route moved, a device left, the secondary engine was
// released, or the bus shut down (also a lane that could not come back after a rebuild).
#pragma once

#include <QString>

#include <optional>

struct BusInvalidationReason {
    enum class Kind {
        routeChanged,
        deviceDisappeared,
        secondaryEngineReleased,
        shutdown,
    };

    Kind kind = Kind::shutdown;
    // routeChanged: the input before the change, when known; deviceDisappeared: the device's UID.
    std::optional<QString> uid;

    [[nodiscard]] static BusInvalidationReason routeChanged(std::optional<QString> previousUID)
    {
        return {Kind::routeChanged, std::move(previousUID)};
    }
    [[nodiscard]] static BusInvalidationReason deviceDisappeared(QString uid) { return {Kind::deviceDisappeared, uid}; }
    [[nodiscard]] static BusInvalidationReason secondaryEngineReleased() { return {Kind::secondaryEngineReleased, {}}; }
    [[nodiscard]] static BusInvalidationReason shutdown() { return {Kind::shutdown, {}}; }

    // A stable readable form for logs: "routeChanged(previousUID: nil)", "deviceDisappeared(uid: X)".
    [[nodiscard]] QString description() const;

    friend bool operator==(const BusInvalidationReason &, const BusInvalidationReason &) = default;
};
