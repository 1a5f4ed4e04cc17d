// The desktop's secret store through QtKeychain (Secret Service or KWallet), made synchronous
// for callers that expect an answer at once: the caller's thread waits for it, and runs nothing
// else meanwhile.
#pragma once

#include "Platform/Secrets/SecretStore.h"

#include <optional>

namespace SecretJobThread
{
struct Outcome;
}

class QtKeychainSecretStore final : public SecretStore
{
public:
    // `timeoutMs` bounds each call: a secret store that does not answer in time reads as Failed.
    explicit QtKeychainSecretStore(int timeoutMs = 5000);

    [[nodiscard]] ReadResult read(const QString &service, const QString &account) override;
    [[nodiscard]] Status write(const QString &service, const QString &account, const QString &value) override;
    Status remove(const QString &service, const QString &account) override;

    // Whether a secret-store provider is registered (or can be started) on the session bus.
    [[nodiscard]] static bool providerReachable();

private:
    // What the store's answer means; no answer in time is a failure.
    [[nodiscard]] static Status statusOf(const std::optional<SecretJobThread::Outcome> &outcome);

    int m_timeoutMs;
};
