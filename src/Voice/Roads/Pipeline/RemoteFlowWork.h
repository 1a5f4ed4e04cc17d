// The session's hold on one piece of remote-flow work: the session marks it cancelled, and calls
// `abort` to stop the request under way; the flow reads it after each wait and sets `abort` while
// a stream runs.
#pragma once

#include <functional>

struct RemoteFlowWork {
    bool cancelled = false;
    std::function<void()> abort;
};
