// The one HTTPS client of the backend: request construction with the secret, bearer and
// idempotency headers, transient retries, the single-flight token refresh, answer reading
// into results or typed errors, fault reports and the connection warm-up.
#pragma once

#include "Networking/BackendError.h"
#include "Networking/BackendJson.h"
#include "Networking/HttpExchange.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

struct AuthSignInResponse;
struct DebugBugReportResponse;
class BackendNotifications;
class BackendSessionState;
class BackendTokenStore;
class Clock;
class FaultReporter;
class KeepAliveHttpClient;
class TokenRefreshing;
struct RefreshFlight;

// Collaborators are fetched at each use, so the slots they come from can be built late
// (the user session itself needs this client). Empty entries mean: plain network access
// manager, the configured secret, always online; no token store, session or refresher.
struct BackendClientDependencies {
    NetworkAccessFactory networkFactory;
    std::function<QString()> appSecret;
    std::function<BackendTokenStore *()> tokenStore;
    std::function<BackendSessionState *()> session;
    std::function<TokenRefreshing *()> refresher;
    std::function<bool()> isOnline;
};

class BackendClient : public QObject
{
    Q_OBJECT

public:
    // The whole exchange of one attempt of a request without a budget, and the least one with.
    static constexpr qint64 kResourceTimeoutMs = 30'000;
    static constexpr qint64 kPrewarmTimeoutMs = 10'000;
    static constexpr qint64 kPrewarmIntervalMs = 60'000;
    static constexpr int kAccessTokenLeewaySeconds = 30;

    using Dependencies = BackendClientDependencies;

    enum class AnswerForm {
        // {"result": ..., "error": ...}, or the bare result when neither member is there.
        Enveloped,
        // The body is the result itself.
        Bare,
    };

    // What one request operation sends and how its answer is read.
    struct Call {
        QByteArray method = "GET";
        // Below the base URL, e.g. "v2/ai".
        QString path;
        // Sent unchanged on every attempt (POST).
        QByteArray body;
        int attempts = 2;
        AnswerForm form = AnswerForm::Bare;
        // Names the endpoint in fault reports.
        QString label;
        // A large upload the user waits on: sent over the client's own kept-alive connection,
        // whole and without send delay, unless a proxy stands between.
        bool lowLatency = false;
        // How long the caller waits for the answer, when it has a time of its own (a long
        // recording's transcription): each attempt may run that long, never less than
        // kResourceTimeoutMs.
        std::optional<qint64> budgetMs = std::nullopt;
    };

    // Reads a result out of the answer's JSON; throws JsonDecodeError when it does not fit.
    template<typename T>
    using Decoder = std::function<T(const QJsonValue &)>;

    struct AuthSnapshot {
        std::optional<QString> freshBearer;
    };

    // Server faults go to `faults`; a session the backend refused for good is announced on
    // `notifications`. `clock` times each attempt and every wait between attempts.
    BackendClient(const QUrl &baseURL, Clock &clock, FaultReporter &faults, BackendNotifications &notifications,
                  Dependencies dependencies = {}, QObject *parent = nullptr);
    ~BackendClient() override;

    [[nodiscard]] QUrl baseURL() const { return m_baseURL; }

    // Sends `call` and decodes its answer. Throws BackendError (the decoder's failures become
    // `decoding`).
    template<typename T>
    QCoro::Task<T> send(Call call, Decoder<T> decode)
    {
        // Named before the co_await: g++ 12 destroys converted temporaries of a co_await
        // expression twice.
        std::optional<T> result;
        std::function<void(const QJsonValue &)> sink = [&result, decode = std::move(decode)](const QJsonValue &value) {
            result = decode(value);
        };
        co_await perform(std::move(call), std::move(sink));
        co_return std::move(*result);
    }

    // POST of a JSON payload to an enveloped endpoint, two attempts; the result as JSON.
    QCoro::Task<QJsonValue> postWithEnvelope(QString path, QJsonObject payload);
    // GET of an endpoint that answers with the result itself, two attempts.
    QCoro::Task<QJsonValue> get(QString path);
    // The same two, with the answer read as the caller's type: a JsonDecodeError of `decode`
    // is a decoding failure, reported under `path`.
    template<typename T>
    QCoro::Task<T> get(QString path, Decoder<T> decode)
    {
        Call call{"GET", path, {}, 2, AnswerForm::Bare, path};
        co_return co_await send<T>(std::move(call), std::move(decode));
    }
    template<typename T>
    QCoro::Task<T> postWithEnvelope(QString path, QJsonObject payload, Decoder<T> decode)
    {
        Call call{"POST", path, BackendJson::encode(payload), 2, AnswerForm::Enveloped, path};
        co_return co_await send<T>(std::move(call), std::move(decode));
    }
    // POST v2/bug-report of an already encoded report, two attempts.
    QCoro::Task<DebugBugReportResponse> submitBugReport(QByteArray encodedBody);

    // The bearer token for the next request, refreshing an expiring access token first.
    QCoro::Task<AuthSnapshot> authSnapshot();
    // A new access token from the refresh endpoint, or none. Concurrent callers share one refresh.
    QCoro::Task<std::optional<QString>> tryRefreshAccessToken();
    // Called on sign-out: the running refresh stores nothing and can no longer be joined.
    void cancelRefreshInFlight();
    // Opens a connection ahead of the requests; at most one probe a minute, never fails.
    QCoro::Task<> prewarmConnection();

    // Server errors and undecodable answers go to the reporter under their signatures.
    static void captureBackendFault(FaultReporter &faults, const BackendError &error, const QString &label);
    // The domain of the faults this client reports.
    [[nodiscard]] static QString faultDomain();

private:
    // How long one exchange of a request with that budget may take.
    [[nodiscard]] static qint64 attemptLimitMs(std::optional<qint64> budgetMs);
    QCoro::Task<> perform(Call call, std::function<void(const QJsonValue &)> decode);
    void readAnswer(const HttpAnswer &answer, const Call &call, const std::function<void(const QJsonValue &)> &decode);
    QCoro::Task<HttpAnswer> sendWithAuthRetry(QNetworkRequest request, QByteArray method, QByteArray body,
                                              int attempts, qint64 attemptMs, bool lowLatency);
    QCoro::Task<HttpAnswer> sendWithRetry(QNetworkRequest request, QByteArray method, QByteArray body, int attempts,
                                          qint64 attemptMs, bool lowLatency);
    QCoro::Task<HttpAnswer> sendOnce(const QNetworkRequest &request, const QByteArray &method, const QByteArray &body,
                                     qint64 timeoutMs, bool lowLatency = false);

    QCoro::Task<> runRefresh(std::shared_ptr<RefreshFlight> flight);
    QCoro::Task<std::optional<QString>> performRefresh(std::shared_ptr<RefreshFlight> flight);
    QCoro::Task<AuthSignInResponse> refreshWithPromptRetry(QString refreshToken, std::shared_ptr<RefreshFlight> flight);
    void clearStaleSessionIfNeeded();
    void handleAuthRequiredIfSessionUnavailable(const APIError &error);

    [[nodiscard]] std::optional<QString> currentUserId() const;
    [[nodiscard]] BackendTokenStore *tokenStore() const;
    [[nodiscard]] BackendSessionState *session() const;
    QNetworkAccessManager &network();
    KeepAliveHttpClient &keepAliveClient();

    QUrl m_baseURL;
    FaultReporter &m_faults;
    BackendNotifications &m_notifications;
    Dependencies m_deps;
    Clock &m_clock;
    QNetworkAccessManager *m_network = nullptr;
    KeepAliveHttpClient *m_keepAliveClient = nullptr;
    std::optional<qint64> m_lastPrewarmAtMs;
    std::shared_ptr<RefreshFlight> m_refreshInFlight;
    quint64 m_refreshGeneration = 0;
};
