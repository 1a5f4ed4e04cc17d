// Declarations of settings: each setting is declared once, typed, with its built-in value and
// bounds, in its feature's `<Feature>Settings.h`; SettingsStore reads and writes them.
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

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

// A performance tunable: the setting, then the environment variable, then `builtIn`. Without a
// `floor`, a value that is absent, unparseable or not positive moves on to the next source. With
// a `floor`, a stored value is used (text that is no number as 0) and a parsed environment value
// too, each raised to the floor; an infinite or not-a-number value gives `builtIn`.
struct TunableSetting {
    const char *key;
    const char *environmentName;
    double builtIn;
    std::optional<double> floor = std::nullopt;

    [[nodiscard]] QString name() const { return QString::fromLatin1(key); }
};
