// The transport of every AI schema call: a schema identifier, an optional variant and the
// schema's input in; the decoded result or a thrown error out.
#pragma once

#include "Networking/RequestInput.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

class NetworkRequesting
{
public:
    virtual ~NetworkRequesting() = default;

    // `decode` reads the schema's result and throws JsonDecodeError when it does not fit; the
    // transport reports that as its own decoding failure.
    virtual QCoro::Task<> request(QString schemaId, std::optional<APIVariant> variant, QJsonObject input,
                                  std::function<void(const QJsonValue &)> decode) = 0;
    // The same call with the envelope already encoded (RequestInput's bytes), so a large input is
    // encoded once and sent as it stands. A transport that cannot send bytes reads them back.
    // `budgetMs`: how long the caller waits for the answer, when it gives the call a time of its
    // own; a transport lets a single attempt run that long rather than cut it and send again.
    virtual QCoro::Task<> requestEncoded(QString schemaId, QByteArray envelope, std::optional<qint64> budgetMs,
                                         std::function<void(const QJsonValue &)> decode);

protected:
    NetworkRequesting() = default;
};

namespace SchemaCall
{
// The typed form: `Result::fromJson` reads the answer, `input.toJson()` is the payload.
template<typename Result, typename Input>
QCoro::Task<Result> request(NetworkRequesting &transport, QString schemaId, std::optional<APIVariant> variant,
                            Input input)
{
    // Named before the co_await: g++ 12 destroys converted temporaries of a co_await expression twice.
    std::optional<Result> result;
    std::function<void(const QJsonValue &)> sink = [&result](const QJsonValue &value) {
        result = Result::fromJson(value);
    };
    QJsonObject payload = input.toJson();
    co_await transport.request(std::move(schemaId), std::move(variant), std::move(payload), std::move(sink));
    co_return std::move(*result);
}

// The typed form of an envelope already encoded.
template<typename Result>
QCoro::Task<Result> requestEncoded(NetworkRequesting &transport, QString schemaId, QByteArray envelope,
                                   std::optional<qint64> budgetMs = std::nullopt)
{
    std::optional<Result> result;
    std::function<void(const QJsonValue &)> sink = [&result](const QJsonValue &value) {
        result = Result::fromJson(value);
    };
    co_await transport.requestEncoded(std::move(schemaId), std::move(envelope), budgetMs, std::move(sink));
    co_return std::move(*result);
}
}
