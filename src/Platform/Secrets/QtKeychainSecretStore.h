// The desktop's secret store through QtKeychain (Secret Service or KWallet). Every job runs on the
// secret store's own thread and answers on the caller's; what an answer means (a locked
// collection, a provider gone from the bus) is found out there too, so the caller's thread never
// waits on the bus.
#pragma once

#include "Platform/Secrets/SecretStore.h"

#include <functional>
#include <optional>

namespace QKeychain
{
class Job;
}

namespace SecretJobThread
{
struct Outcome;
}

class QtKeychainSecretStore final : public SecretStore
{
public:
    // A probe that gets no answer in this time reads as Failed.
    static constexpr int kProbeTimeoutMs = 2000;

    void read(const QString &service, const QString &account, QObject *context, ReadDone done) override;
    void write(const QString &service, const QString &account, const QString &value, QObject *context,
               Done done) override;
    void remove(const QString &service, const QString &account, QObject *context, Done done) override;
    void probe(QObject *context, Done done) override;
    [[nodiscard]] ReadResult readNow(const QString &service, const QString &account, int timeoutMs) override;
    [[nodiscard]] Status writeNow(const QString &service, const QString &account, const QString &value,
                                  int timeoutMs) override;

    // Whether a secret-store provider is registered (or can be started) on the session bus.
    // Asks the bus and waits for it: not for the GUI thread.
    [[nodiscard]] static bool providerReachable();
    // The default collection's lock as the Secret Service tells it, without a prompt; none when
    // it did not answer in `timeoutMs`. Waits for the bus: not for the GUI thread.
    [[nodiscard]] static std::optional<bool> defaultCollectionLocked(int timeoutMs);

private:
    [[nodiscard]] static std::function<QKeychain::Job *()> writeJob(const QString &service, const QString &account,
                                                                    const QString &value);
    // What the store's answer means; no answer in time is a failure.
    [[nodiscard]] static Status statusOf(const std::optional<SecretJobThread::Outcome> &outcome);
    [[nodiscard]] static ReadResult readResultOf(const std::optional<SecretJobThread::Outcome> &outcome);
};
