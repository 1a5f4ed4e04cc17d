/*
 * Joins by text rather than by URL resolution: base path "/api" and "/v1/x?a=1" give "/api/v1/x"
 * with the query "a=1".
 */
#include "Networking/EndpointURL.h"

using namespace Qt::StringLiterals;

QUrl EndpointURL::append(const QUrl &baseURL, const QString &path)
{
    QString relative = path;
    QString query;
    if (const qsizetype mark = relative.indexOf(u'?'); mark >= 0) {
        query = relative.mid(mark + 1);
        relative.truncate(mark);
    }
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);

    QUrl url = baseURL;
    QString basePath = url.path();
    if (!basePath.endsWith(u'/'))
        basePath += u'/';
    url.setPath(basePath + relative, QUrl::DecodedMode);
    // Without a '?' the query stays null, and the base's own query is kept.
    if (!query.isNull())
        url.setQuery(query);
    return url;
}
