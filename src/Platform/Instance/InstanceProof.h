// How one copy of the application proves to another that it is one: a key that only this user's
// private runtime folder holds, and the answer to a fresh challenge computed with it for the bus
// connection that answers. Any program can queue for our bus name; only a copy of ours can read
// the key, and an answer bound to one connection cannot be passed off by another.
#pragma once

#include <QByteArray>
#include <QString>

namespace InstanceProof
{
// The shared key, made on first use in the private runtime folder; empty when there is no safe
// folder or the file there is not a key of ours.
[[nodiscard]] QByteArray sharedKey();
// A fresh random challenge.
[[nodiscard]] QByteArray makeChallenge();
// The answer the connection `busName` gives to `challenge` under `key`; empty without a key.
[[nodiscard]] QByteArray answer(const QByteArray &key, const QByteArray &challenge, const QString &busName);
// Whether `given` is that answer (in time independent of where it differs).
[[nodiscard]] bool isAnswer(const QByteArray &given, const QByteArray &key, const QByteArray &challenge,
                            const QString &busName);
}
