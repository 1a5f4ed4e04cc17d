// AI schema calls over the backend client: POST "v2/ai" with the request envelope, three
// attempts, the enveloped answer, faults labelled with the schema.
#pragma once

#include "Networking/NetworkRequesting.h"

class BackendClient;

class BackendSchemaTransport final : public NetworkRequesting
{
public:
    static constexpr int kAttempts = 3;

    // The schemas whose input is a whole recording: the user waits on their upload.
    [[nodiscard]] static bool carriesAudio(const QString &schemaId);

    explicit BackendSchemaTransport(BackendClient &client) : m_client(client) { }

    QCoro::Task<> request(QString schemaId, std::optional<APIVariant> variant, QJsonObject input,
                          std::function<void(const QJsonValue &)> decode) override;
    QCoro::Task<> requestEncoded(QString schemaId, QByteArray envelope, std::optional<qint64> budgetMs,
                                 std::function<void(const QJsonValue &)> decode) override;

private:
    BackendClient &m_client;
};
