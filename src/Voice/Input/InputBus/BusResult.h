// The outcome of a bus operation: its value, or the failure that stopped it (a bus refusal or
// an engine error).
#pragma once

#include "Core/Outcome.h"
#include "Voice/Input/InputBus/BusError.h"

template<typename T>
class BusResult : public Outcome<T, BusFailure>
{
public:
    using Outcome<T, BusFailure>::Outcome;
    BusResult(BusError error) // NOLINT(google-explicit-constructor): an error is a failure
        : Outcome<T, BusFailure>(BusFailure(std::move(error)))
    {
    }
    BusResult(AudioEngineError error) // NOLINT(google-explicit-constructor): an error is a failure
        : Outcome<T, BusFailure>(BusFailure(std::move(error)))
    {
    }

    // Only on failure.
    [[nodiscard]] const BusFailure &failure() const { return this->error(); }
    [[nodiscard]] QString errorDescription() const { return BusErrors::describe(failure()); }
};

// Success or failure only.
struct BusDone {
};
