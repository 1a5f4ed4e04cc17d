// One accessible object of the desktop's accessibility bus held by the tests: a reference of its
// proxy, dropped when the holder goes, and the bus's texts taken as Qt strings.
#pragma once

#include <atspi/atspi.h>

#include <QString>

#include <functional>
#include <utility>

namespace AtspiNode
{
// Owns one reference of an accessible proxy.
struct Node {
    AtspiAccessible *object = nullptr;
    explicit Node(AtspiAccessible *o)
        : object(o)
    {
    }
    Node(Node &&other) noexcept
        : object(std::exchange(other.object, nullptr))
    {
    }
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;
    Node &operator=(Node &&) = delete;
    ~Node()
    {
        if (object)
            g_object_unref(object);
    }
};

// The text the bus handed over, freed.
inline QString takeText(gchar *text)
{
    const QString result = text ? QString::fromUtf8(text) : QString();
    g_free(text);
    return result;
}

// Calls `each` with the accessible root of every application the process `pid` shows on the bus,
// read afresh: views come and go between two looks.
inline void eachApplicationOf(qint64 pid, const std::function<void(AtspiAccessible *)> &each)
{
    Node desktop(atspi_get_desktop(0));
    const int applications = atspi_accessible_get_child_count(desktop.object, nullptr);
    for (int index = 0; index < applications; ++index) {
        Node application(atspi_accessible_get_child_at_index(desktop.object, index, nullptr));
        if (!application.object || atspi_accessible_get_process_id(application.object, nullptr) != guint(pid))
            continue;
        atspi_accessible_clear_cache(application.object);
        each(application.object);
    }
}
}
