// What the accessibility layer reports about an application's focused element at one moment.
#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace AccessibilityRole
{
// Role and subrole names the delivery code tests; AT-SPI roles are mapped onto them.
inline constexpr char textField[] = "AXTextField";
inline constexpr char textArea[] = "AXTextArea";
inline constexpr char comboBox[] = "AXComboBox";
inline constexpr char searchField[] = "AXSearchField";
inline constexpr char secureTextField[] = "AXSecureTextField";
inline constexpr char terminal[] = "AXTerminal";
}

struct FocusedElementSnapshot {
    std::optional<QString> role;
    std::optional<QString> subrole;
    std::optional<QString> title;
    // Never read from a password field.
    std::optional<QString> value;
    // Where the caret stands in `value`, in characters (not UTF-16 units); none when unknown.
    std::optional<qint64> caretOffset = std::nullopt;
    // The field's own count of its characters; a field whose text cannot be read may still
    // report it. Never read from a password field.
    std::optional<qint64> characterCount = std::nullopt;
    // The first selection, start and length in characters; none when unknown.
    std::optional<std::pair<qint64, qint64>> selection = std::nullopt;
    std::optional<QString> selectedText = std::nullopt;

    [[nodiscard]] bool isSecureTextField() const
    {
        return subrole.value_or(QString()) == QLatin1StringView(AccessibilityRole::secureTextField);
    }
    [[nodiscard]] bool isTerminal() const
    {
        return role.value_or(QString()) == QLatin1StringView(AccessibilityRole::terminal);
    }
    // Nothing was read: no element, or one whose kind went unanswered.
    [[nodiscard]] bool isUnreadable() const { return !role && !subrole; }
    friend bool operator==(const FocusedElementSnapshot &, const FocusedElementSnapshot &) = default;
};
