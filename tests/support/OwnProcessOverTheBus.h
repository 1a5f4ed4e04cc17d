// A test reading or operating its own window over the accessibility bus, as a screen reader would:
// the bridge that answers for the window runs on the test's event loop, so each blocking call goes
// on a thread of its own while the loop keeps turning.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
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

// Runs `call` on a thread of its own while this thread's event loop answers what the call asks of
// the window: the loop sleeps until an event comes (the bridge's share of each question arrives as
// one) and the thread wakes it once the call is done. A walk of a whole tree is hundreds of
// questions, so none waits for a loop's next turn, and no core is spent spinning: on a machine of
// two cores the bus's own daemons need it.
template <typename Call>
[[nodiscard]] auto whileTheLoopAnswers(Call call)
{
    std::packaged_task<decltype(call())()> task(std::move(call));
    auto result = task.get_future();
    QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
    std::thread caller([&task, dispatcher] {
        task();
        // Sticky: a wake that comes before the loop sleeps ends its next sleep at once.
        dispatcher->wakeUp();
    });
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    caller.join();
    return result.get();
}
}
