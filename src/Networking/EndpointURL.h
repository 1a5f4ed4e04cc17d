// Backend addresses: a path below the base URL, kept below any path prefix the base carries.
#pragma once

#include <QString>
#include <QUrl>

namespace EndpointURL
{
// "v1/app/config" or "/apps/catalog" below the base; a "?query" part becomes the URL's query.
[[nodiscard]] QUrl append(const QUrl &baseURL, const QString &path);
}
