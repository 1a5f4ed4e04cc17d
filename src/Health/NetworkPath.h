// One observation of the network path: usable or not, and over which kinds of interface.
#pragma once

#include <QMetaType>

struct NetworkPath {
    enum class Status { Satisfied, Unsatisfied };
    enum InterfaceType { Wifi = 0x1, WiredEthernet = 0x2, Cellular = 0x4, Other = 0x8, Loopback = 0x10 };

    Status status = Status::Unsatisfied;
    int interfaces = 0; // InterfaceType bits

    [[nodiscard]] bool uses(InterfaceType type) const { return (interfaces & type) != 0; }
    friend bool operator==(const NetworkPath &, const NetworkPath &) = default;
};

Q_DECLARE_METATYPE(NetworkPath)
