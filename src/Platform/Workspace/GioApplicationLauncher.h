// Starts applications the way the desktop's own menus do, through GIO's desktop-entry launcher
// (Exec line, field codes, D-Bus activation, startup notification), and stored command lines
// through the same launcher, each on a thread of its own.
#pragma once

#include "Platform/Workspace/ApplicationLauncher.h"

#include <functional>

class GioApplicationLauncher final : public ApplicationLauncher
{
public:
    static constexpr int defaultTimeoutMs = 5000;

    explicit GioApplicationLauncher(int timeoutMs = defaultTimeoutMs);

    QCoro::Task<bool> launch(QString desktopFilePath) override;
    QCoro::Task<bool> launchCommand(QString name, QString commandLine) override;

private:
    // Runs `start` on a thread of its own and waits for it at most the timeout.
    QCoro::Task<bool> onOwnThread(std::function<bool()> start, QString shownAs);

    int m_timeoutMs;
};
