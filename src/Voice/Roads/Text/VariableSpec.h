// One row of the snippet-variable catalog the snippet editor lists: the token and how it is shown.
#pragma once

#include <QString>

struct VariableSpec {
    QString token;
    QString label;
    // A freedesktop icon name.
    QString iconName;
    QString description;

    [[nodiscard]] const QString &id() const { return token; }
    friend bool operator==(const VariableSpec &, const VariableSpec &) = default;
};
