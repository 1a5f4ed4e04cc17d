// One element of an application's accessible tree, read on demand: role, texts and children.
#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace AccessibilityRole
{
// Element roles the chat-title walk tests; AT-SPI roles are mapped onto them.
inline constexpr char staticText[] = "AXStaticText";
inline constexpr char button[] = "AXButton";
inline constexpr char row[] = "AXRow";
inline constexpr char cell[] = "AXCell";
}

class AccessibleElement
{
public:
    virtual ~AccessibleElement() = default;

    // One of the role names above, another role's own name, or "" when it cannot be read.
    [[nodiscard]] virtual QString role() const = 0;
    // The element's text (a label's or a field's); none when it has none or it cannot be read.
    [[nodiscard]] virtual std::optional<QString> value() const = 0;
    // The element's name (a button's or a row's); none when it has none or it cannot be read.
    [[nodiscard]] virtual std::optional<QString> title() const = 0;
    // In the order the tree gives them; empty when they cannot be read.
    [[nodiscard]] virtual QList<std::shared_ptr<AccessibleElement>> children() const = 0;
    // Equal for two handles on the same element while both are alive.
    [[nodiscard]] virtual quintptr identity() const = 0;

protected:
    AccessibleElement() = default;
    AccessibleElement(const AccessibleElement &) = default;
    AccessibleElement &operator=(const AccessibleElement &) = default;
};
