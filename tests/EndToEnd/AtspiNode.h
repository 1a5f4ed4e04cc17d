// One accessible object of the desktop's accessibility bus held by the tests: a reference of its
// proxy, dropped when the holder goes, and the bus's texts taken as Qt strings.
#pragma once

#include <atspi/atspi.h>

#include <QString>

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
}
