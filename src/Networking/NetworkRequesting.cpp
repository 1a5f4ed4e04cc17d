/*
 * Provides the fallback for transports that cannot send ready-made bytes: it takes the envelope
 * apart again and passes its variant and input to request().
 */
#include "Networking/NetworkRequesting.h"

using namespace Qt::StringLiterals;

QCoro::Task<> NetworkRequesting::requestEncoded(QString schemaId, QByteArray envelope, std::optional<qint64> budgetMs,
                                                std::function<void(const QJsonValue &)> decode)
{
    // The plain call has no time of its own to honour.
    Q_UNUSED(budgetMs);
    const QJsonObject parsed = BackendJson::parse(envelope).toObject();
    // Stays none when the envelope has no "variant" key, so absence survives the round trip.
    std::optional<APIVariant> variant;
    if (parsed.contains(u"variant"_s))
        variant = APIVariant{parsed.value(u"variant"_s).toObject().value(u"id"_s).toString()};
    QJsonObject input = parsed.value(u"input"_s).toObject();
    co_await request(std::move(schemaId), std::move(variant), std::move(input), std::move(decode));
}
