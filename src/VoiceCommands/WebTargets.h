// The addresses the web commands open: a website named in words, a search page for a query.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace WebTargets
{
// The built-in search page; "{query}" stands for the encoded query.
inline constexpr char defaultSearchTemplate[] = "https://www.google.com/search?q={query}";

// Trimmed of spaces and quotes; a text without a lower-case scheme gains "https://" (and ".com"
// when it has no dot). None when nothing is left, it does not parse, or its scheme is not http or
// https: a spoken or classified target never opens files, shares or our own links.
[[nodiscard]] std::optional<QUrl> websiteURL(const QString &text);
// The query encoded so that "&", "+", "=" and "?" cannot break the page's own query, put in place
// of every "{query}"; none when the result is no web address.
[[nodiscard]] std::optional<QUrl> searchURL(const QString &query, const QString &urlTemplate);
}
