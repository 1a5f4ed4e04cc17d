// What the AT-SPI2 readers share: owning pointers to libatspi objects, state tests and finding
// the accessible application of a process.
#pragma once

// GLib headers use "signals" as an identifier; keep Qt's keywords out of their way.
#undef signals
#include <atspi/atspi.h>

#include <QtGlobal>

#include <memory>

namespace Atspi
{
struct Unref {
    void operator()(gpointer object) const
    {
        if (object != nullptr)
            g_object_unref(object);
    }
};
using AccessiblePtr = std::unique_ptr<AtspiAccessible, Unref>;

inline bool hasState(AtspiAccessible *accessible, AtspiStateType state)
{
    AtspiStateSet *states = atspi_accessible_get_state_set(accessible);
    if (states == nullptr)
        return false;
    const bool found = atspi_state_set_contains(states, state) != 0;
    g_object_unref(states);
    return found;
}

// Whether the element belongs to a Qt application: Qt counts text offsets in UTF-16 units, where
// the interface (and every other toolkit) counts characters.
inline bool isQtToolkit(AtspiAccessible *accessible)
{
    // Asked of the application object: an element of a Qt application does not answer it itself.
    GError *error = nullptr;
    const AccessiblePtr application(atspi_accessible_get_application(accessible, &error));
    g_clear_error(&error);
    if (!application)
        return false;
    gchar *name = atspi_accessible_get_toolkit_name(application.get(), &error);
    g_clear_error(&error);
    const bool qt = name != nullptr && g_ascii_strcasecmp(name, "Qt") == 0;
    g_free(name);
    return qt;
}

// The process's application on the accessibility bus; none when it has not registered.
inline AccessiblePtr applicationOfProcess(qint64 processID)
{
    AccessiblePtr desktop(atspi_get_desktop(0));
    if (!desktop || processID <= 0)
        return nullptr;
    const gint count = atspi_accessible_get_child_count(desktop.get(), nullptr);
    for (gint i = 0; i < count; ++i) {
        AccessiblePtr application(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
        if (application && qint64(atspi_accessible_get_process_id(application.get(), nullptr)) == processID)
            return application;
    }
    return nullptr;
}

// The process's focused object, searched for as the focused-element reader searches (with
// libatspi's own waits); none when nothing is focused or a question went unanswered.
AccessiblePtr focusedObjectOfProcess(qint64 processID);
}
