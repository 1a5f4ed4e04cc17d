// Declarations of settings: each setting is declared once, typed, with its built-in value and
// bounds, in its feature's `<Feature>Settings.h`; SettingsStore reads and writes them.
#pragma once

#include <QLatin1StringView>
#include <QString>

// A setting that reads as `builtIn` while it is absent.
template <typename T>
struct Setting {
    const char *key;
    T builtIn{};

    [[nodiscard]] QString name() const { return QString::fromLatin1(key); }
};

// A number setting: absent, zero or negative means `builtIn`; anything else is clamped into
// [min, max] where it is read. The stored value is never rewritten.
template <typename T>
struct BoundedSetting {
    const char *key;
    T builtIn;
    T min;
    T max;

    [[nodiscard]] QString name() const { return QString::fromLatin1(key); }
};

// A performance tunable: the setting, then the environment variable, then `builtIn`; a value
// that is absent, unparseable or not positive moves on to the next source.
struct TunableSetting {
    const char *key;
    const char *environmentName;
    double builtIn;

    [[nodiscard]] QString name() const { return QString::fromLatin1(key); }
};
