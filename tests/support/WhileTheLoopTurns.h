// Runs a blocking call on a thread of its own while this thread's event loop keeps turning: a
// call over the accessibility bus to this very process is answered by the bridge on this loop.
#pragma once

#include <QTest>

#include <chrono>
#include <future>
#include <thread>

template<typename Call>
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
