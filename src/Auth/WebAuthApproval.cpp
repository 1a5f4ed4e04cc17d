// Approval polling and the code exchange of the browser sign-in.
#include "Auth/WebAuthCoordinator.h"

#include "Auth/SignInCompletion.h"
#include "Auth/WebAuthMessages.h"
#include "Core/Clock.h"
#include "Core/GuardedSleep.h"
#include "Networking/AuthService.h"
#include "Platform/Desktop/DesktopShell.h"

#include <QPointer>

namespace
{
constexpr qint64 kPollPauseMs = 1000;
constexpr int kExchangeAttempts = 3;
}

void WebAuthCoordinator::beginApprovalPolling(const WebAuthPendingState &state, const QUuid &operationID, quint64 generation)
{
    cancelApprovalPolling();
    // The token is read after the cancel, so the new loop carries the current value; a loop still
    // holding a different one stops at its next check.
    runApprovalPoll(state, operationID, generation, m_pollToken);
}

// The parameters are copies, because the coroutine goes on after its caller's references are gone.
QCoro::Task<> WebAuthCoordinator::runApprovalPoll(WebAuthPendingState state, QUuid operationID, quint64 generation, quint64 token)
{
    QPointer<WebAuthCoordinator> self(this);
    while (true) {
        // The guard is tested first because the other two conditions need a living object.
        if (!self || token != m_pollToken || !isCurrent(operationID, generation))
            co_return;
        // The hand-off's expiry is the only end of polling besides an answer.
        if (!state.isUsable(m_services.clock.now())) {
            cancelApprovalPolling();
            m_activeOperationID.reset();
            clearPendingState();
            fail(WebAuthMessages::requestExpired());
            co_return;
        }

        std::optional<AppAuthPollResponse> answer;
        try {
            AppAuthPollResponse polled = co_await m_services.authService.pollAppAuth(state.handoffId, state.codeVerifier,
                                                                                     state.deviceSecret);
            answer = std::move(polled);
        } catch (...) {
            // Poll errors are never shown: the next round tries again until the hand-off expires.
        }
        if (!self)
            co_return;
        if (answer) {
            // The sign-in may have been cancelled or replaced while the request was pending; its
            // answer is then dropped before any tokens are stored.
            if (token != m_pollToken || !isCurrent(operationID, generation))
                co_return;
            // Any other status is treated like a failed poll: pause, then ask again.
            if (answer->status == AppAuthPollResponse::Status::Complete) {
                cancelApprovalPolling();
                // A complete answer without a session skips the store call and ends in the same
                // failure as tokens that could not be stored.
                const bool stored = answer->session && m_services.session.completeWebAuth(*answer->session);
                clearPendingState();
                m_activeOperationID.reset();
                if (stored) {
                    m_activeCallbackIdentity.reset();
                    setPhase({WebAuthPhase::Kind::Success, {}});
                    m_services.desktop.activateApplication();
                } else {
                    fail(WebAuthMessages::couldNotSaveResult());
                }
                co_return;
            }
        }
        const bool paused = co_await GuardedSleep(m_services.clock, kPollPauseMs, *this);
        if (!paused)
            co_return;
    }
}

QCoro::Task<AuthSignInResponse> WebAuthCoordinator::exchangeAppCodeWithPromptRetry(QString authCode, QString codeVerifier,
                                                                                   QString deviceSecret)
{
    QPointer<WebAuthCoordinator> self(this);
    // Attempts count from 0: after failures 0 and 1 the loop waits 1000 and 2000 ms, and a failure
    // of attempt 2 is rethrown at once.
    for (int attempt = 0;; ++attempt) {
        std::exception_ptr error;
        try {
            AuthSignInResponse response = co_await m_services.authService.exchangeAppCode(authCode, codeVerifier, deviceSecret);
            co_return response;
        } catch (...) {
            // C++ forbids co_await inside a handler, so the error is carried out of it and the
            // wait happens below.
            error = std::current_exception();
        }
        if (attempt == kExchangeAttempts - 1 || !self || !WebAuthMessages::isPromptlyRetryableExchangeError(error))
            std::rethrow_exception(error);
        const bool waited = co_await GuardedSleep(m_services.clock, qint64(attempt + 1) * 1000, *this);
        // The error is a local of this coroutine, so it can be rethrown without touching the
        // coordinator.
        if (!waited)
            std::rethrow_exception(error);
    }
}
