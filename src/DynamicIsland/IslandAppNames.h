// The frontmost application's id and name as the island last heard them, and the name of each
// application seen: the last one heard for it, else one made of its id.
#pragma once

#include <QHash>
#include <QString>

#include <optional>

class IslandAppNames final
{
public:
    IslandAppNames(std::optional<QString> frontmostID, std::optional<QString> frontmostName);

    [[nodiscard]] const std::optional<QString> &frontmostID() const { return m_frontmostID; }

    // A new frontmost application, with the name the tracker holds for it now.
    void frontmostChanged(const std::optional<QString> &id, const std::optional<QString> &name);
    // A new name; `idHeldNow` is the id the tracker holds at this moment.
    void nameChanged(const std::optional<QString> &name, const std::optional<QString> &idHeldNow);
    // The name kept for `id`, else the frontmost's name when it is that one, else one made of the id.
    [[nodiscard]] QString displayName(const QString &id);

    // "Safari" for "com.apple.Safari", "MailApp" for "com.example.mailApp".
    [[nodiscard]] static QString fallbackDisplayName(const QString &id);

private:
    std::optional<QString> m_frontmostID;
    std::optional<QString> m_frontmostName;
    QHash<QString, QString> m_names;
};
