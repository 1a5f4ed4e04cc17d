// Starts applications the way the desktop's own menus do, through GIO's desktop-entry launcher
// (Exec line, field codes, D-Bus activation, startup notification), each on a thread of its own.
#pragma once

#include "Platform/Workspace/ApplicationLauncher.h"

class GioApplicationLauncher final : public ApplicationLauncher
{
public:
    static constexpr int defaultTimeoutMs = 5000;

    explicit GioApplicationLauncher(int timeoutMs = defaultTimeoutMs);

    QCoro::Task<bool> launch(QString desktopFilePath) override;

private:
    int m_timeoutMs;
};
