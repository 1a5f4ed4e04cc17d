// The desktop's secret store through QtKeychain (Secret Service or KWallet), made synchronous
// for callers that expect an answer at once.
#pragma once

#include "Platform/Secrets/SecretStore.h"

class Clock;

namespace QKeychain
{
class Job;
}

class QtKeychainSecretStore final : public SecretStore
{
public:
    // `timeoutMs` bounds each call: a secret store that does not answer in time reads as Failed.
    explicit QtKeychainSecretStore(Clock &clock, int timeoutMs = 5000);

    [[nodiscard]] ReadResult read(const QString &service, const QString &account) override;
    [[nodiscard]] Status write(const QString &service, const QString &account, const QString &value) override;
    Status remove(const QString &service, const QString &account) override;

    // Whether a secret-store provider is registered (or can be started) on the session bus.
    [[nodiscard]] static bool providerReachable();

private:
    // Runs `job` to completion in a local event loop; false when it timed out (the job then
    // deletes itself once it finishes).
    [[nodiscard]] bool runToCompletion(QKeychain::Job *job);
    [[nodiscard]] Status statusOf(const QKeychain::Job *job, bool finished) const;

    Clock &m_clock;
    int m_timeoutMs;
};
