// Where a browser sign-in stands, as the sign-in views show it.
#pragma once

#include <QString>

#include <optional>

struct WebAuthPhase {
    enum class Kind { Idle, Starting, WaitingInBrowser, Exchanging, Success, Failed };

    Kind kind = Kind::Idle;
    // The user-facing text of a failure; empty otherwise.
    QString message;

    [[nodiscard]] static WebAuthPhase failed(const QString &text) { return {Kind::Failed, text}; }
    friend bool operator==(const WebAuthPhase &, const WebAuthPhase &) = default;
};

enum class WebAuthProvider { Apple, Google };

// The outcome of one callback URL handed to the coordinator.
struct WebAuthCallbackHandling {
    enum class Kind { Started, InFlight, Completed, Busy, Rejected };

    Kind kind = Kind::Rejected;
    // Absent only for a rejection.
    QString codeFingerprint;
    std::optional<QString> handoffID;
};

enum class WebAuthCallbackExchangeStatus { None, InFlight, Completed, Failed };

// The answer to a claim on one callback delivery. Exchanged: its code was already exchanged, by
// this copy or another, so nothing is left to do with it.
enum class WebAuthCallbackClaim { Granted, Refused, Exchanged };
