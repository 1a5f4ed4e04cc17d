// Turns one suggestion request into a POST to the backend's autocomplete endpoint over a network
// access manager of its own, and hands the answer back as a stream of events. The backend client
// is asked only for the bearer token.
//
// The request goes out only while the stored switch "nolvar.autocomplete.delegateStreamingEnabled"
// is on; the application never sets it.
#pragma once

#include "Autocomplete/Network/AutocompleteRequest.h"
#include "Autocomplete/Network/AutocompleteStream.h"
#include "Networking/HttpExchange.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class BackendClient;
class BackendSessionState;
class Clock;
class SettingsStore;

class AutocompleteService : public QObject
{
    Q_OBJECT

public:
    // No byte for 8 s ends a transfer; none lasts longer than 12 s.
    static constexpr qint64 kRequestTimeoutMs = 8'000;
    static constexpr qint64 kResourceTimeoutMs = 12'000;

    struct Dependencies {
        BackendClient *backendClient = nullptr;
        // Who is signed in: a signed-in user without a bearer token sends nothing.
        BackendSessionState *session = nullptr;
        SettingsStore *settings = nullptr;
        Clock *clock = nullptr;
        // The configured secret unless set.
        std::function<QString()> appSecret;
        // A plain network access manager unless set.
        NetworkAccessFactory networkFactory;
    };

    AutocompleteService(const QUrl &baseURL, Dependencies dependencies, QObject *parent = nullptr);

    [[nodiscard]] QUrl baseURL() const { return m_baseURL; }
    [[nodiscard]] QUrl endpoint() const;

    // Checks, in order: the secret, the bearer token (refreshed on the way if needed), the sign-in
    // and the switch; then sends and resumes once the answer's head is in. Throws AutocompleteError.
    QCoro::Task<std::shared_ptr<AutocompleteStream>> streamAutocomplete(AutocompleteInput input);

private:
    [[nodiscard]] QNetworkAccessManager &network();

    QUrl m_baseURL;
    Dependencies m_dependencies;
    QNetworkAccessManager *m_network = nullptr;
};
