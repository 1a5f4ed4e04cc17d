// The bearer-token side of BackendClient: snapshot, 401 handling, the single-flight refresh
// and the end of a session that can no longer be refreshed.
#include "Networking/BackendClient.h"

#include "Core/FaultReporter.h"

#include "Core/Clock.h"
#include "Networking/AuthServiceError.h"
#include "Networking/AuthSignInResponse.h"
#include "Networking/BackendNotifications.h"
#include "Networking/BackendSessionState.h"
#include "Networking/BackendTokenStore.h"
#include "Networking/NetworkingLogging.h"
#include "Networking/RefreshFlight.h"
#include "Networking/RefreshPolicy.h"
#include "Networking/RetryPolicy.h"
#include "Networking/TokenRefreshing.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{
// Tries are counted from zero, so a refresh token is sent at most three times: the first try and
// two retries.
constexpr int kLastRefreshTry = 2;

// The wait before a prompt retry of the refresh; a cancellation of the refresh ends it at once,
// so callers joined to a refresh that a sign-out cancelled are not held for seconds.
struct RefreshRetryWait {
    Clock &clock;
    qint64 delayMs;
    QObject *context;
    RefreshFlight &flight;

    // No suspension happens when there is nothing to wait for or the refresh was cancelled
    // beforehand; in that second case no interrupt would come to end the wait early.
    [[nodiscard]] bool await_ready() const noexcept { return delayMs <= 0 || flight.cancelled; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        RefreshFlight *waiting = &flight;
        const Clock::TimerId timer = clock.schedule(delayMs, context, [waiting, handle] {
            // The hook is cleared before resuming, so a later cancellation cannot resume the same
            // coroutine a second time.
            waiting->interruptWait = {};
            handle.resume();
        });
        Clock *timerClock = &clock;
        QPointer<QObject> owner(context);
        // Resumed from the event loop, not from inside the caller that cancels.
        flight.interruptWait = [timerClock, timer, owner, handle] {
            // The timer is cancelled first so that only one of the two paths resumes the
            // coroutine; resuming a handle twice is undefined behaviour.
            timerClock->cancel(timer);
            if (owner)
                QTimer::singleShot(0, owner.data(), [handle] { handle.resume(); });
        };
    }
    void await_resume() const noexcept { }
};
}

std::optional<QString> BackendClient::currentUserId() const
{
    const BackendSessionState *state = session();
    // No session object and no signed-in user both read as no id. The before-and-after comparisons
    // in this code therefore treat two empty ids as the same account.
    return state ? state->currentUserId() : std::nullopt;
}

QCoro::Task<BackendClient::AuthSnapshot> BackendClient::authSnapshot()
{
    std::optional<QString> candidate;
    bool hasRefreshToken = false;
    if (BackendTokenStore *store = tokenStore()) {
        // A token that fails this check, made with 30 seconds of leeway, is passed over even if it
        // is stored, which leads to the refresh below.
        if (store->hasValidBackendAccessToken(kAccessTokenLeewaySeconds)) {
            if (auto token = store->read(QString::fromLatin1(BackendTokenStore::accessTokenItem));
                token && !token->isEmpty())
                candidate = std::move(token);
        }
        const auto refreshToken = store->read(QString::fromLatin1(BackendTokenStore::refreshTokenItem));
        hasRefreshToken = refreshToken && !refreshToken->isEmpty();
    }
    if (candidate)
        co_return AuthSnapshot{candidate};
    if (hasRefreshToken) {
        // A refresh that yields nothing is not an error here; the snapshot is simply empty and the
        // request goes out without a bearer.
        std::optional<QString> refreshed = co_await tryRefreshAccessToken();
        co_return AuthSnapshot{refreshed};
    }
    co_return AuthSnapshot{};
}

QCoro::Task<HttpAnswer> BackendClient::sendWithAuthRetry(QNetworkRequest request, QByteArray method,
                                                         QByteArray body, int attempts, qint64 attemptMs,
                                                         bool lowLatency)
{
    HttpAnswer answer = co_await sendWithRetry(request, method, body, attempts, attemptMs, lowLatency);
    // Only a 401 goes further. Other error statuses have already had their retries below and are
    // returned as they are.
    if (!answer.isHttp || answer.status != 401)
        co_return answer;
    const std::optional<QString> token = co_await tryRefreshAccessToken();
    // The original 401 is returned when no new token was obtained, so readAnswer() can still read
    // the server's error from it.
    if (!token)
        co_return answer;
    // Same body, same idempotency key: only the bearer changes, and only once.
    request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    // A second 401 is returned without another refresh, which rules out a loop. A call with two
    // attempts is therefore sent at most three times.
    co_return co_await sendWithRetry(request, method, body, 1, attemptMs, lowLatency);
}

QCoro::Task<std::optional<QString>> BackendClient::tryRefreshAccessToken()
{
    if (m_refreshInFlight) {
        // This copy keeps the flight alive while waiting, even if a cancellation resets the member
        // in the meantime.
        const std::shared_ptr<RefreshFlight> flight = m_refreshInFlight;
        const std::optional<QString> userBefore = currentUserId();
        RefreshFlightAwaiter landing{*flight};
        std::optional<QString> value = co_await landing;
        // A token fetched for one account is never handed to a caller of another.
        if (currentUserId() != userBefore)
            co_return std::nullopt;
        co_return value;
    }

    // The number tells whether this refresh is still the current one. If it starts as 5, a
    // sign-out makes it 6 and a new refresh 7; the first starter then sees 7 and leaves the newer
    // flight in place.
    const quint64 generation = ++m_refreshGeneration;
    auto flight = std::make_shared<RefreshFlight>();
    // Published before the refresh runs, so a caller arriving while it is on the network joins it
    // and does not spend the refresh token a second time.
    m_refreshInFlight = flight;
    // Started without being awaited. With no refresh token stored it can finish before the next
    // line, so the flight has to hold its value for a waiter that comes later.
    runRefresh(flight);
    RefreshFlightAwaiter landing{*flight};
    std::optional<QString> value = co_await landing;
    if (m_refreshGeneration == generation)
        m_refreshInFlight.reset();
    co_return value;
}

QCoro::Task<> BackendClient::runRefresh(std::shared_ptr<RefreshFlight> flight)
{
    std::optional<QString> value = co_await performRefresh(flight);
    flight->finish(std::move(value));
}

void BackendClient::cancelRefreshInFlight()
{
    // The flight is marked cancelled before it is let go, because performRefresh() holds its own
    // reference and checks that mark before storing anything.
    if (m_refreshInFlight)
        m_refreshInFlight->cancel();
    m_refreshInFlight.reset();
    ++m_refreshGeneration;
}

QCoro::Task<std::optional<QString>> BackendClient::performRefresh(std::shared_ptr<RefreshFlight> flight)
{
    // Remembered before the network call so that the account can be compared once the answer is
    // back.
    const std::optional<QString> user = currentUserId();
    BackendTokenStore *store = tokenStore();
    const std::optional<QString> refreshToken =
        store ? store->read(QString::fromLatin1(BackendTokenStore::refreshTokenItem)) : std::nullopt;
    if (!refreshToken || refreshToken->isEmpty()) {
        clearStaleSessionIfNeeded();
        co_return std::nullopt;
    }
    // With no refresher the tokens and the session are left untouched, since nothing has refused
    // them.
    if (!m_deps.refresher || !m_deps.refresher()) {
        qCWarning(lcNetworking) << "No refresh endpoint is wired; the access token cannot be renewed.";
        co_return std::nullopt;
    }

    std::optional<AuthSignInResponse> response;
    std::optional<AuthServiceError> refusal;
    try {
        response = co_await refreshWithPromptRetry(*refreshToken, flight);
    } catch (const AuthServiceError &error) {
        refusal = error;
    } catch (const std::exception &) {
        // Anything else is no verdict on the session: keep it.
    }

    // A sign-out or an account switch while the refresh was out: nothing of it may land.
    if (flight->cancelled || currentUserId() != user)
        co_return std::nullopt;

    if (!response) {
        // Temporary refusals and other exceptions skip this block: the stored tokens stay and a
        // later request can try again.
        if (refusal && RefreshPolicy::isPermanentRefusal(*refusal)) {
            if (m_faults.isEnabled())
                m_faults.capture(u"auth.token_exchange.permanent"_s,
                                 Fault{u"AuthServiceError"_s, faultDomain(), 0, refusal->errorDescription()},
                                 {{u"stage"_s, u"refresh_token_exchange"_s},
                                  {u"classification"_s, u"permanent"_s},
                                  {u"error_type"_s, u"AuthServiceError"_s}});
            // The store is fetched again because the pointer taken before the wait may no longer
            // be the current one.
            if (BackendTokenStore *current = tokenStore())
                current->clearBackendAuthTokens();
            Q_EMIT m_notifications.userSessionTokenExchangeFailed();
        }
        co_return std::nullopt;
    }

    if (BackendTokenStore *current = tokenStore()) {
        // Both tokens are replaced from the same answer, and the session is told only afterwards,
        // so it does not look at a half-updated pair.
        current->setBackendAccessToken(response->accessToken, response->accessTokenExpiresAt);
        current->setBackendRefreshToken(response->refreshToken, response->refreshTokenExpiresAt);
    }
    if (BackendSessionState *state = session())
        state->refreshBackendSessionAvailability();
    co_return response->accessToken;
}

QCoro::Task<AuthSignInResponse> BackendClient::refreshWithPromptRetry(QString refreshToken,
                                                                       std::shared_ptr<RefreshFlight> flight)
{
    for (int tries = 0;; ++tries) {
        TokenRefreshing *refresher = m_deps.refresher ? m_deps.refresher() : nullptr;
        if (!refresher)
            throw AuthServiceError::transport(UrlError(UrlError::Code::Unknown));
        std::optional<AuthServiceError> refusal;
        try {
            co_return co_await refresher->refresh(refreshToken);
        } catch (const AuthServiceError &error) {
            // Copied out of the handler because C++ does not allow co_await inside a catch block,
            // and the wait comes next.
            refusal = error;
        }
        if (tries == kLastRefreshTry || flight->cancelled || !RefreshPolicy::isPromptlyRetryable(*refusal))
            throw *refusal;
        const double wait = RetryPolicy::jittered(RefreshPolicy::retryDelaySeconds(*refusal));
        // Named: g++ 12 can destroy an aggregate temporary of a co_await expression twice.
        RefreshRetryWait retryWait{m_clock, RetryPolicy::toMilliseconds(wait), this, *flight};
        co_await retryWait;
        // A cancellation during the wait ends the retries with the last refusal. performRefresh()
        // checks the cancelled mark before it looks at that refusal, so no tokens are cleared for
        // it.
        if (flight->cancelled)
            throw *refusal;
    }
}

void BackendClient::clearStaleSessionIfNeeded()
{
    BackendSessionState *state = session();
    // Signs out only when a user is still shown as signed in but the backend session is unusable;
    // with no user or a usable session nothing happens.
    if (state && state->currentUserId() && !state->hasUsableBackendSession())
        state->signOut(false);
}

void BackendClient::handleAuthRequiredIfSessionUnavailable(const APIError &error)
{
    // Other error codes leave the session alone, and even this one ends it only if the check above
    // agrees.
    if (error.code == u"auth_required"_s)
        clearStaleSessionIfNeeded();
}
