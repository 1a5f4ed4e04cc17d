// The one thread the desktop secret store's jobs run on. A caller waits there for its job's answer
// without running an event loop of its own, so nothing else of the caller's thread (a timer, a
// call from another copy, a click) can run in the middle of a keyring read.
#pragma once

#include <QByteArray>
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
};

// Makes the job with `make` on the secret store's thread, where it runs and is deleted, and waits
// up to `timeoutMs` for its end. None when it did not end in time: it then finishes on its own.
[[nodiscard]] std::optional<Outcome> run(std::function<QKeychain::Job *()> make, int timeoutMs);
}
