#include "VoiceCommands/WebTargets.h"

#include "Core/PhraseText.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{
bool isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == u"http"_s || url.scheme() == u"https"_s) && !url.host().isEmpty();
}
}

std::optional<QUrl> WebTargets::websiteURL(const QString &text)
{
    QString address = PhraseText::withoutQuotes(text.trimmed());
    if (address.isEmpty())
        return std::nullopt;
    static const QRegularExpression scheme(u"^[a-z][a-z0-9+\\-.]*://"_s);
    if (!scheme.match(address).hasMatch()) {
        if (!address.contains(u'.'))
            address += u".com"_s;
        address.prepend(u"https://"_s);
    }
    const QUrl url(address, QUrl::StrictMode);
    return isWebAddress(url) ? std::optional(url) : std::nullopt;
}

std::optional<QUrl> WebTargets::searchURL(const QString &query, const QString &urlTemplate)
{
    // What a query may carry unencoded besides letters, digits and "-._~".
    static const QByteArray keptInQuery = "!$'()*,;:@/";
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(query, keptInQuery));
    QString address = urlTemplate;
    address.replace(u"{query}"_s, encoded);
    const QUrl url(address, QUrl::StrictMode);
    return isWebAddress(url) ? std::optional(url) : std::nullopt;
}
