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

// Runs `call` on a thread of its own, calling `turn` on this one until it is done.
template <typename Call, typename Turn>
[[nodiscard]] auto whileTurning(Call call, Turn turn)
{
    std::packaged_task<decltype(call())()> task(std::move(call));
    auto result = task.get_future();
    std::thread caller(std::move(task));
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        turn();
    caller.join();
    return result.get();
}

template <typename Call>
[[nodiscard]] auto whileTheLoopTurns(Call call)
{
    return whileTurning(std::move(call), [] { QTest::qWait(10); });
}

// The same for a walk of a whole tree, hundreds of calls that would each wait for the loop's next
// turn: the loop answers without pause.
template <typename Call>
[[nodiscard]] auto whileTheLoopSpins(Call call)
{
    return whileTurning(std::move(call), [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::yield();
    });
}
}
