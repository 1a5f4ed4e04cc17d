// Where power-profiles-daemon publishes its properties on the system bus.
#pragma once

namespace PowerProfilesDaemonNames
{
inline constexpr char service[] = "net.hadess.PowerProfiles";
inline constexpr char path[] = "/net/hadess/PowerProfiles";
inline constexpr char interface[] = "net.hadess.PowerProfiles";
inline constexpr char propertiesInterface[] = "org.freedesktop.DBus.Properties";
}
