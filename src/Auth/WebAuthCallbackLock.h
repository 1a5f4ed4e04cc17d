// An advisory lock between running copies of the application, held while one of them claims,
// releases or completes a callback delivery: each of those is a read and then a write of the
// shared record, which two copies must not interleave.
#pragma once

#include <QString>

class WebAuthCallbackLock
{
public:
    // Blocks until the lock file at `path` is ours; an unusable path leaves the lock unheld.
    explicit WebAuthCallbackLock(const QString &path);
    ~WebAuthCallbackLock();
    WebAuthCallbackLock(const WebAuthCallbackLock &) = delete;
    WebAuthCallbackLock &operator=(const WebAuthCallbackLock &) = delete;

    // This copy already held the lock: the caller was reached from an event handled while the
    // holder waits (on the secret store, whose answers arrive through the event loop). Taking the
    // file lock again would wait on ourselves for ever, so it is left untaken and the caller must
    // not touch the record.
    [[nodiscard]] bool isNested() const { return m_nested; }
    // Whether this copy holds the lock at `path` right now.
    [[nodiscard]] static bool isHeldInThisProcess(const QString &path);

    // "web-auth-callback.lock" in the private runtime folder.
    [[nodiscard]] static QString defaultPath();

private:
    int m_fd = -1;
    bool m_nested = false;
    QString m_path;
};
