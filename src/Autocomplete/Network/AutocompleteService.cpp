/*
 * Sends one autocomplete request per call and returns its open stream. The checks come first, and
 * a failed one throws before the request is built. Then headers and body are put together, the
 * stream is opened and the call waits for the answer's head, so a caller receives a stream only
 * for a success status. The network manager is created on first use and shared by later calls.
 */
#include "Autocomplete/Network/AutocompleteService.h"

#include "Autocomplete/Settings/AutocompleteSettingKeys.h"
#include "Core/AppConstants.h"
#include "Core/SettingsStore.h"
#include "Networking/BackendClient.h"
#include "Networking/BackendSessionState.h"
#include "Networking/EndpointURL.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QUuid>

using namespace Qt::StringLiterals;

AutocompleteService::AutocompleteService(const QUrl &baseURL, Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_baseURL(baseURL)
    , m_dependencies(std::move(dependencies))
{
    // streamAutocomplete() calls this function without testing it, so an unset one is replaced
    // here.
    if (!m_dependencies.appSecret)
        m_dependencies.appSecret = [] { return AppConstants::aiAppSecret(); };
}

QUrl AutocompleteService::endpoint() const
{
    return EndpointURL::append(m_baseURL, u"v2/autocomplete"_s);
}

QNetworkAccessManager &AutocompleteService::network()
{
    if (!m_network) {
        m_network = m_dependencies.networkFactory ? m_dependencies.networkFactory(this)
                                                  : new QNetworkAccessManager(this);
    }
    return *m_network;
}

// The input is taken by value because the coroutine can suspend before it reads it; a reference
// might by then point to a dead object.
QCoro::Task<std::shared_ptr<AutocompleteStream>> AutocompleteService::streamAutocomplete(AutocompleteInput input)
{
    const QString secret = m_dependencies.appSecret();
    if (secret.isEmpty())
        throw AutocompleteError(AutocompleteError::Kind::missingAppSecret);
    const QUrl url = endpoint();

    QCoro::Task<BackendClient::AuthSnapshot> snapshotting = m_dependencies.backendClient->authSnapshot();
    const BackendClient::AuthSnapshot snapshot = co_await std::move(snapshotting);
    // When nobody is signed in, a missing bearer is accepted and the request goes out without an
    // Authorization header.
    const bool signedIn = m_dependencies.session->currentUserId().has_value();
    if (signedIn && !snapshot.freshBearer)
        throw AutocompleteError(AutocompleteError::Kind::authenticationUnavailable);
    // Read anew on every call: nothing typed leaves the machine while it is off.
    if (!m_dependencies.settings->get(AutocompleteSettingKeys::delegateStreamingEnabled))
        throw AutocompleteError(AutocompleteError::Kind::streamingTransportUnavailable);

    QNetworkRequest request = HttpExchange::makeRequest(url);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Accept", "text/event-stream");
    request.setRawHeader("X-App-Secret", secret.toUtf8());
    if (snapshot.freshBearer)
        request.setRawHeader("Authorization", "Bearer " + snapshot.freshBearer->toUtf8());
    // Each call makes a new key, so two calls with equal input carry different ones.
    request.setRawHeader("Idempotency-Key", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    AutocompleteStream::Setup setup;
    setup.network = &network();
    setup.clock = m_dependencies.clock;
    setup.request = request;
    setup.body = QJsonDocument(AutocompleteRequest::body(input)).toJson(QJsonDocument::Compact);
    setup.idleTimeoutMs = kRequestTimeoutMs;
    setup.resourceTimeoutMs = kResourceTimeoutMs;
    std::shared_ptr<AutocompleteStream> stream = AutocompleteStream::open(std::move(setup));
    QCoro::Task<> heading = stream->head();
    // This coroutine still holds the stream alone: if head() throws, the local pointer is released
    // on the way out, which cancels the stream, and the error reaches the caller.
    co_await std::move(heading);
    co_return stream;
}
