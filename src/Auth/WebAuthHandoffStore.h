// The browser sign-in's records in the secret store, shared by every running copy: the pending
// hand-off, the completed callback (with its copy in the settings) and the callback delivery
// claim. Reading, writing and removing them; what each copy holds in memory stays with it.
#pragma once

#include "Auth/WebAuthRecords.h"

#include <optional>

class Clock;
class KeychainStorage;
class SettingsStore;

class WebAuthHandoffStore final
{
public:
    // Each outlives the store.
    WebAuthHandoffStore(KeychainStorage &keychain, SettingsStore &settings, Clock &clock);

    bool writePending(const WebAuthPendingState &state);
    // `fresh`: past the secret store's cache, as another copy may have written since. A record
    // that can no longer be used is removed.
    std::optional<WebAuthPendingState> readPending(bool fresh);
    void removePending();

    // True when the secret store or the settings copy holds it.
    bool writeCompletedCallback(const WebAuthCompletedCallbackState &state);
    std::optional<WebAuthCompletedCallbackState> readCompletedCallback();
    void removeCompletedCallback();

    bool writeDelivery(const WebAuthCallbackDeliveryState &state);
    std::optional<WebAuthCallbackDeliveryState> readDelivery(bool fresh);
    // Read afresh; none when the secret store did not answer, an empty record when it holds none.
    std::optional<std::optional<WebAuthCallbackDeliveryState>> readDeliveryUnlessFailed();
    void removeDelivery();

private:
    KeychainStorage &m_keychain;
    SettingsStore &m_settings;
    Clock &m_clock;
};
