// A session double: whether locking and display sleep succeed, and how often each was asked.
#pragma once

#include "Platform/Session/SessionControl.h"

class ScriptedSessionControl final : public SessionControl
{
public:
    bool locks = true;
    bool sleeps = true;
    int lockRequests = 0;
    int sleepRequests = 0;

    QCoro::Task<bool> lockScreen() override
    {
        ++lockRequests;
        co_return locks;
    }
    QCoro::Task<bool> sleepDisplay() override
    {
        ++sleepRequests;
        co_return sleeps;
    }
};
