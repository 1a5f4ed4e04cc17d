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

    [[nodiscard]] bool isHeld() const { return m_fd >= 0; }

    // "web-auth-callback.lock" in the private runtime folder.
    [[nodiscard]] static QString defaultPath();

private:
    int m_fd = -1;
};
