// One running token refresh that several callers can await together.
#pragma once

#include <QString>

#include <coroutine>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct RefreshFlight {
    bool cancelled = false;
    bool finished = false;
    std::optional<QString> value;
    std::vector<std::coroutine_handle<>> waiters;
    // Set while the refresh sleeps before a retry: ends that sleep early.
    std::function<void()> interruptWait;

    // The refresh stores and reports nothing any more, and stops waiting for a retry.
    void cancel()
    {
        cancelled = true;
        if (auto interrupt = std::exchange(interruptWait, {}))
            interrupt();
    }

    void finish(std::optional<QString> result)
    {
        value = std::move(result);
        finished = true;
        const auto pending = std::move(waiters);
        waiters.clear();
        for (auto handle : pending)
            handle.resume();
    }
};

// Awaiting it yields the flight's value once it lands.
struct RefreshFlightAwaiter {
    RefreshFlight &flight;

    [[nodiscard]] bool await_ready() const noexcept { return flight.finished; }
    void await_suspend(std::coroutine_handle<> handle) { flight.waiters.push_back(handle); }
    [[nodiscard]] std::optional<QString> await_resume() const { return flight.value; }
};
