// Races a request against a time budget on the service's clock. A request cannot be cancelled,
// so one that loses keeps running and its late answer is dropped.
#pragma once

#include "Core/Clock.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

template<typename T>
struct RaceOutcome {
    std::optional<T> result;
    std::exception_ptr error;
    bool timedOut = false;
};

namespace BudgetRace
{
template<typename T>
struct State {
    std::optional<RaceOutcome<T>> outcome;
    std::coroutine_handle<> waiter;
    // The budget timer's context, so a timer the race never got to cancel dies with its state.
    QObject timerContext;

    // The race resumes right here, not on a later turn of the event loop: by then the owner of
    // the clock it cancels its timer on may be gone.
    void settle(RaceOutcome<T> value)
    {
        if (outcome)
            return;
        outcome = std::move(value);
        resumeWaiter();
    }

    // Built in place: an empty result moved in would be something the optimiser takes for
    // possibly uninitialised.
    void settleTimedOut()
    {
        if (outcome)
            return;
        outcome.emplace().timedOut = true;
        resumeWaiter();
    }

    void resumeWaiter()
    {
        if (std::coroutine_handle<> handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

template<typename T>
struct Settled {
    State<T> &state;

    [[nodiscard]] bool await_ready() const noexcept { return state.outcome.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) noexcept { state.waiter = handle; }
    void await_resume() const noexcept { }
};

template<typename T>
QCoro::Task<> runBody(QCoro::Task<T> body, std::shared_ptr<State<T>> state)
{
    RaceOutcome<T> outcome;
    try {
        outcome.result = co_await std::move(body);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    state->settle(std::move(outcome));
}

// The body's answer or error when it comes within `budgetMs`, else the timed-out outcome.
template<typename T>
QCoro::Task<RaceOutcome<T>> run(Clock &clock, qint64 budgetMs, QCoro::Task<T> body)
{
    auto state = std::make_shared<State<T>>();
    // The body starts at once and runs on its own; the state outlives this race if it must.
    (void)runBody(std::move(body), state);
    if (!state->outcome) {
        std::weak_ptr<State<T>> weak = state;
        const Clock::TimerId timer = clock.schedule(budgetMs, &state->timerContext, [weak] {
            if (auto alive = weak.lock())
                alive->settleTimedOut();
        });
        co_await Settled<T>{*state};
        clock.cancel(timer);
    }
    co_return *state->outcome;
}
}
