// The one thread the desktop secret store's jobs run on. Nobody waits there for a job but the
// rare fresh read: every other answer comes back as a queued call, so the caller's thread goes
// on with its events while the keyring thinks.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include <qt6keychain/keychain.h>

namespace SecretJobThread
{
struct Outcome {
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    // What a read job read; empty for the other jobs.
    QByteArray binaryData;
    // Filled in by an inspection on the job thread: the provider is not on the bus at all, or its
    // default collection is locked.
    bool providerMissing = false;
    bool collectionLocked = false;
};

// Makes the job with `make` on the secret store's thread, where it runs and is deleted. When it
// ends, `inspect` (if any) runs there too, where it may ask the bus a further question without
// holding anyone up, and `done` then runs on `context`'s thread unless `context` is gone.
void post(std::function<QKeychain::Job *()> make, QObject *context, std::function<void(Outcome)> done,
          std::function<void(Outcome &)> inspect = {});
// Runs `work` on the secret store's thread and hands its answer to `done` on `context`'s thread.
void postWork(std::function<int()> work, QObject *context, std::function<void(int)> done);
// As post, but the caller waits up to `timeoutMs` for the end. None when it did not end in time:
// it then finishes on its own.
[[nodiscard]] std::optional<Outcome> run(std::function<QKeychain::Job *()> make, int timeoutMs,
                                         std::function<void(Outcome &)> inspect = {});
}
