// The process-wide owner of every long-lived service: each slot builds its service from other
// slots on first read and keeps it until the process exits. The slots stand on floors, each a
// class deriving from the one below, so a slot reads only its own floor and those beneath it;
// this top floor holds the application's own services.
#pragma once

#include "App/Container/SurfaceSlots.h"

class ActivationRecheck;
class CallbackRelayReceiver;
class CallbackRelaySender;
class DictationReadinessBinding;
class OpenedUrlRouter;

class Container final : public SurfaceSlots
{
public:
    // The only instance; main thread only.
    static Container &shared();

    // Keeps the app state's dictation readiness derived from its sources.
    DictationReadinessBinding &dictationReadinessBinding();
    // The routing of "nolvar" links, and what becoming the active application re-checks.
    OpenedUrlRouter &openedUrlRouter();
    ActivationRecheck &activationRecheck();
    // The two ends of the sign-in callback relay between copies.
    CallbackRelayReceiver &callbackRelayReceiver();
    CallbackRelaySender &callbackRelaySender();

private:
    Container() = default;
};
