/*
 * Turns an AI schema call into one Call for the backend client. request() encodes its input as an
 * envelope and passes it to requestEncoded() with no budget, so both entry points share one path
 * from there. The answer comes back through the caller's decode callback, not as the task's
 * result.
 */
#include "Networking/BackendSchemaTransport.h"

#include "Networking/BackendClient.h"

using namespace Qt::StringLiterals;

bool BackendSchemaTransport::carriesAudio(const QString &schemaId)
{
    return schemaId == u"voice_transcribe"_s || schemaId == u"voice_dictation"_s;
}

QCoro::Task<> BackendSchemaTransport::request(QString schemaId, std::optional<APIVariant> variant,
                                              QJsonObject input, std::function<void(const QJsonValue &)> decode)
{
    // Encoded in its own step because the next line moves schemaId away, and the envelope needs it
    // first.
    QByteArray envelope = BackendJson::encode(RequestInput::toJson(schemaId, variant, input));
    co_await requestEncoded(std::move(schemaId), std::move(envelope), std::nullopt, std::move(decode));
}

QCoro::Task<> BackendSchemaTransport::requestEncoded(QString schemaId, QByteArray envelope,
                                                     std::optional<qint64> budgetMs,
                                                     std::function<void(const QJsonValue &)> decode)
{
    // Every attempt and the resend after a refresh send these same bytes.
    BackendClient::Call call{"POST",
                             u"v2/ai"_s,
                             std::move(envelope),
                             kAttempts,
                             BackendClient::AnswerForm::Enveloped,
                             u"/v2/ai/"_s + schemaId,
                             carriesAudio(schemaId),
                             budgetMs};
    // send() wants a decoder that returns a value, but the caller's callback returns none. The
    // wrapper therefore answers a placeholder true, which is dropped below; an exception from the
    // callback still passes through to send().
    BackendClient::Decoder<bool> read = [decode = std::move(decode)](const QJsonValue &value) {
        decode(value);
        return true;
    };
    // The client is held by reference, so it must outlive this suspended call.
    co_await m_client.send<bool>(std::move(call), std::move(read));
}
