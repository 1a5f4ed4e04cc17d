// The companion window's pages, with their raw texts.
#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class AppRoute { home, insights, dictionary, snippets, commands, apps, settings };

namespace AppRoutes
{
// Every page in sidebar order.
[[nodiscard]] QList<AppRoute> all();
[[nodiscard]] QString rawValue(AppRoute route);
// Exact, case-sensitive: "home" gives a page, "Home" none.
[[nodiscard]] std::optional<AppRoute> fromRaw(const QString &raw);
}
