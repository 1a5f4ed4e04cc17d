#include "support/BackendHarness.h"

#include "Core/NetworkConfig.h"
#include "Networking/RetryPolicy.h"

#include <QNetworkProxy>
#include <QTest>

using namespace Qt::StringLiterals;

BackendHarness::BackendHarness()
{
    // The real session deletes the tokens and cancels the client's refresh on sign-out.
    session.setOnSignOut([this] {
        tokens.clearBackendAuthTokens();
        if (client)
            client->cancelRefreshInFlight();
    });
    session.setAvailability([this] { return tokens.hasValidBackendAccessToken(30); });
}

BackendHarness::~BackendHarness()
{
    client.reset();
    authService.reset();
}

NetworkAccessFactory BackendHarness::loopbackNetwork()
{
    return [](QObject *parent) {
        auto *network = new QNetworkAccessManager(parent);
        network->setProxy(QNetworkProxy::NoProxy);
        return network;
    };
}

bool BackendHarness::start()
{
    if (!backend.start())
        return false;
    auto secret = [this] { return appSecret; };
    authService = std::make_unique<AuthService>(backend.baseUrl(), Clock::system(), loopbackNetwork(), secret);
    BackendClient::Dependencies dependencies;
    dependencies.networkFactory = loopbackNetwork();
    dependencies.appSecret = secret;
    dependencies.tokenStore = [this]() -> BackendTokenStore * {
        return tokenStoreInstead ? tokenStoreInstead : &tokens;
    };
    dependencies.session = [this] { return &session; };
    dependencies.refresher = [this] { return authService.get(); };
    dependencies.isOnline = [this] { return online; };
    client = std::make_unique<BackendClient>(backend.baseUrl(), clock, faults, notifications, std::move(dependencies));
    return true;
}

QJsonObject BackendHarness::signInAnswer(const QString &userId, const QString &accessToken,
                                         const QString &refreshToken) const
{
    return QJsonObject{
        {u"accessToken"_s, accessToken},
        {u"accessTokenExpiresAt"_s, NetworkConfig::formatIso8601Fractional(clock.now().addSecs(3600))},
        {u"refreshToken"_s, refreshToken},
        {u"refreshTokenExpiresAt"_s, NetworkConfig::formatIso8601(clock.now().addDays(30))},
        {u"user"_s, QJsonObject{{u"id"_s, userId}, {u"email"_s, QJsonValue::Null}}},
    };
}

bool backendClientIsWaiting(const ManualClock &clock)
{
    return QTest::qWaitFor(
        [&] {
            // A pause between attempts is at most the capped "Retry-After" with its spread. A request
            // sent in the middle of an advance has its time limit already partly run, so "sooner than
            // the time limit" alone would mistake a request still waiting for its answer for a pause.
            const qint64 longestPause = RetryPolicy::toMilliseconds(RetryPolicy::kRetryAfterCapSeconds * 1.2);
            const qint64 due = clock.nextDueInMs();
            return due >= 0 && due <= longestPause;
        },
        5000);
}
