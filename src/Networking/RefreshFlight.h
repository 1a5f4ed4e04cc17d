// One running token refresh that several callers can await together.
#pragma once

#include <QString>

#include <coroutine>
#include <optional>
#include <vector>

struct RefreshFlight {
    bool cancelled = false;
    bool finished = false;
    std::optional<QString> value;
    std::vector<std::coroutine_handle<>> waiters;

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
