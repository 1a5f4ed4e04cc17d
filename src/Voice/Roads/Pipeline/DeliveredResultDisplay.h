// What the owner of the on-screen phase does with a delivery's outcome: the result it shows with
// the tone, language and delivery status, and whether the result then fades, stays or is
// dismissed. The owner is the dictation session, which also shows a retried dictation's result;
// delivery itself shows nothing.
#pragma once

#include "Voice/Roads/Delivery/DictationDelivery.h"

class AppState;
class EventLog;
class SettingsStore;

// The owner's own part of showing a result.
class DeliveredResultOwner
{
public:
    virtual ~DeliveredResultOwner() = default;

    virtual void cancelProcessingWatchdog() = 0;
    virtual void scheduleFadeToIdle(qint64 delayMs) = 0;
    virtual void publishOnboardingSandboxResult(const QString &transcript, const QString &polished) = 0;

protected:
    DeliveredResultOwner() = default;
    DeliveredResultOwner(const DeliveredResultOwner &) = default;
    DeliveredResultOwner &operator=(const DeliveredResultOwner &) = default;
};

namespace DeliveredResultDisplay
{
// A try-it after onboarding is practice: it leaves the last real dictation's tone and language.
[[nodiscard]] bool isPractice(const FinalizedDictation &dictation, const SettingsStore &settings);
// A skipped paste shows its result first; a delivered text shows its result, then fades unless it
// stays in the field with no key after it; a key sent after the paste dismisses it at once.
void show(const FinalizedDictation &dictation, const DeliveryOutcome &outcome, bool practice,
          DeliveredResultOwner &owner, AppState &appState, EventLog &eventLog);
}
