// The user-facing texts of the browser sign-in, and which exchange errors are worth a quick retry.
#pragma once

#include <QString>

#include <exception>

namespace WebAuthMessages
{
// The text shown for an error of the start call or the code exchange.
[[nodiscard]] QString message(const std::exception_ptr &error);
[[nodiscard]] bool isPromptlyRetryableExchangeError(const std::exception_ptr &error);
// Whether the backend refused the code itself (a 4xx that waiting cannot change): the same code
// is never worth another exchange.
[[nodiscard]] bool isFinalRefusalOfCode(const std::exception_ptr &error);

// The fixed texts, localised.
[[nodiscard]] QString couldNotSaveRequest();
// The desktop's keyring would not keep the sign-in: locked, or not answering.
[[nodiscard]] QString keyringLocked();
[[nodiscard]] QString keyringNotAnswering();
[[nodiscard]] QString couldNotBuildUrl();
[[nodiscard]] QString couldNotOpenPage();
// This copy could not be made the desktop's handler of "nolvar" links.
[[nodiscard]] QString linksNotHandledHere();
[[nodiscard]] QString requestExpired();
[[nodiscard]] QString couldNotSaveResult();
[[nodiscard]] QString callbackIncomplete();
[[nodiscard]] QString noSignInInProgress();
[[nodiscard]] QString linkNoLongerActive();
[[nodiscard]] QString linkNotValidForThisSignIn();
}
