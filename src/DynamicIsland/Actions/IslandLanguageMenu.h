// The menu of the answer's language chip: the user's spoken languages, the one forced for polish
// checked, and a last entry back to automatic detection.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace IslandLanguageMenu
{
struct Entry {
    enum class Kind { heading, separator, language, automatic, hint };
    Kind kind = Kind::heading;
    QString title;
    // The language of a language entry.
    QString code;
    bool checked = false;

    friend bool operator==(const Entry &, const Entry &) = default;
};

// What a pick asks for: a language code, or none for automatic detection.
using Pick = std::optional<QString>;

[[nodiscard]] QList<Entry> entries(const QStringList &languages, const std::optional<QString> &current);
// The language's name in the desktop's own locale, or the code itself when it names no language,
// with a capital first letter.
[[nodiscard]] QString title(const QString &code);
}
