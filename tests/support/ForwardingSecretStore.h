// Lets several keychain storages (several "processes") share one secret store.
#pragma once

#include "Platform/Secrets/SecretStore.h"

#include <utility>

// Keeps no secrets of its own, so what is written through one forwarder can be read through
// another on the same target.
class ForwardingSecretStore final : public SecretStore
{
public:
    explicit ForwardingSecretStore(SecretStore &target)
        : m_target(target)
    {
    }
    void read(const QString &service, const QString &account, QObject *context, ReadDone done) override
    {
        // `done` is moved on, so calling it is left to the target, with the caller's own
        // `context`.
        m_target.read(service, account, context, std::move(done));
    }
    void write(const QString &service, const QString &account, const QString &value, QObject *context,
               Done done) override
    {
        m_target.write(service, account, value, context, std::move(done));
    }
    void remove(const QString &service, const QString &account, QObject *context, Done done) override
    {
        m_target.remove(service, account, context, std::move(done));
    }
    void probe(QObject *context, Done done) override { m_target.probe(context, std::move(done)); }
    ReadResult readNow(const QString &service, const QString &account, int timeoutMs) override
    {
        // The blocking calls hand over the caller's timeout unchanged and add no wait of their
        // own.
        return m_target.readNow(service, account, timeoutMs);
    }
    Status writeNow(const QString &service, const QString &account, const QString &value, int timeoutMs) override
    {
        return m_target.writeNow(service, account, value, timeoutMs);
    }

private:
    // Borrowed, not owned: the shared store must outlive every forwarder that points to it.
    SecretStore &m_target;
};
