// A test reading or operating its own window over the accessibility bus, as a screen reader would:
// the bridge that answers for the window runs on the test's event loop, so each blocking call goes
// on a thread of its own while the loop keeps turning.
#pragma once

#include <QTest>
#include <atspi/atspi.h>

#include <chrono>
#include <future>
#include <thread>

namespace OwnProcessOverTheBus
{
// Once, before any call: the bus connection made on a thread of its own serves every call.
inline void connect()
{
    std::thread([] { atspi_init(); }).join();
}

template <typename Call>
[[nodiscard]] auto whileTheLoopTurns(Call call)
{
    std::packaged_task<decltype(call())()> task(std::move(call));
    auto result = task.get_future();
    std::thread caller(std::move(task));
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(10);
    caller.join();
    return result.get();
}
}
