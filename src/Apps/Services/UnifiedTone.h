// One tone of the pickers: a built-in tone of the backend catalog or a preset the user made.
#pragma once

#include <QString>

struct UnifiedTone {
    enum class Kind { builtin, custom };

    QString key;
    QString displayName;
    QString caption;
    Kind kind = Kind::builtin;

    [[nodiscard]] const QString &id() const { return key; }
    friend bool operator==(const UnifiedTone &, const UnifiedTone &) = default;
};
