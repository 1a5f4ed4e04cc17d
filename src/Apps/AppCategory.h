// The category the backend gives an application, with its wire form.
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

enum class AppCategory { Code, ChatPersonal, ChatWork, Email, Notes, Docs, Browser, Generic };

namespace AppCategories
{
// Every case in declaration order.
[[nodiscard]] const QList<AppCategory> &all();
[[nodiscard]] QString rawValue(AppCategory category);
// A category the backend adds later reads as `Generic`; only a value that is no string fails
// (JsonDecodeError).
[[nodiscard]] AppCategory fromJson(const QJsonValue &value, const QString &key);
}
