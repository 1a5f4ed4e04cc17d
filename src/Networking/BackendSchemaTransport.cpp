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
    // The body is encoded once; every attempt and the resend after a refresh send the same bytes.
    BackendClient::Call call{"POST",
                             u"v2/ai"_s,
                             BackendJson::encode(RequestInput::toJson(schemaId, variant, input)),
                             kAttempts,
                             BackendClient::AnswerForm::Enveloped,
                             u"/v2/ai/"_s + schemaId,
                             carriesAudio(schemaId)};
    BackendClient::Decoder<bool> read = [decode = std::move(decode)](const QJsonValue &value) {
        decode(value);
        return true;
    };
    co_await m_client.send<bool>(std::move(call), std::move(read));
}
