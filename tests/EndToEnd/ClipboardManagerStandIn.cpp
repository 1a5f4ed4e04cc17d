/*
 * Plays the save handshake in two halves on one connection. start() claims the manager's selection
 * and ties the connection's descriptor to the Qt event loop, which calls drain() when something
 * arrives. A save request makes drain() ask the clipboard's owner for its text; the later notify
 * event stores that text and only then answers the program remembered in m_requestor.
 */
#include "ClipboardManagerStandIn.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

ClipboardManagerStandIn::ClipboardManagerStandIn() = default;

ClipboardManagerStandIn::~ClipboardManagerStandIn()
{
    // The notifier goes first: disconnecting closes the descriptor it watches.
    delete m_notifier;
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
}

quint32 ClipboardManagerStandIn::atom(const char *name)
{
    // The 0 has the server create the atom when it does not exist yet. The call blocks for the
    // reply, and a failed one gives 0, the value of XCB_NONE.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const quint32 value = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return value;
}

bool ClipboardManagerStandIn::start()
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (m_connection == nullptr || xcb_connection_has_error(m_connection) != 0)
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_window = xcb_generate_id(m_connection);
    // Never mapped: the window only serves as the selection's owner and as the place where the
    // clipboard's text is delivered.
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    m_manager = atom("CLIPBOARD_MANAGER");
    m_saveTargets = atom("SAVE_TARGETS");
    m_clipboard = atom("CLIPBOARD");
    m_utf8 = atom("UTF8_STRING");
    m_property = atom("NOLVAR_TEST_SAVED_CLIPBOARD");
    xcb_set_selection_owner(m_connection, m_window, m_manager, XCB_CURRENT_TIME);
    // Claiming a selection has no reply of its own, so asking for the owner afterwards is what
    // shows whether the claim took.
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_manager), nullptr);
    const bool owns = owner != nullptr && owner->owner == m_window;
    std::free(owner);
    if (!owns)
        return false;
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClipboardManagerStandIn::drain);
    return true;
}

void ClipboardManagerStandIn::drain()
{
    // Polls until nothing is left, because one activation can stand for several events that xcb
    // has already read into its queue.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The top bit marks events that another client sent. Selection answers come that way: a
        // SelectionNotify, 31, arrives as 159 and would match no branch unmasked.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST) {
            const auto *request = reinterpret_cast<const xcb_selection_request_event_t *>(event);
            if (request->selection == m_manager && request->target == m_saveTargets) {
                // Fetch the text now, answer once it is here.
                m_requestor = request->requestor;
                m_requestorProperty = request->property;
                xcb_convert_selection(m_connection, m_window, m_clipboard, m_utf8, m_property, request->time);
            } else {
                // A notify event with no property is the protocol's refusal; without it the
                // requestor would be left waiting for an answer.
                xcb_selection_notify_event_t refusal{};
                refusal.response_type = XCB_SELECTION_NOTIFY;
                refusal.requestor = request->requestor;
                refusal.selection = request->selection;
                refusal.target = request->target;
                refusal.property = XCB_NONE;
                refusal.time = request->time;
                xcb_send_event(m_connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char *>(&refusal));
            }
        } else if (type == XCB_SELECTION_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
            // From here on savedText() holds a value, an empty one if the owner refused or the
            // property could not be read.
            m_saved = QString();
            if (notify->property != XCB_NONE) {
                // The 1 deletes the property once it is read in full. The length counts four-byte
                // units, so 1 << 20 allows 4 MiB.
                xcb_get_property_reply_t *reply = xcb_get_property_reply(
                    m_connection,
                    xcb_get_property(m_connection, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                    nullptr);
                if (reply != nullptr) {
                    // The length is passed because the property's bytes carry no terminating zero.
                    m_saved = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                                                xcb_get_property_value_length(reply));
                    std::free(reply);
                }
            }
            if (m_requestor != 0) {
                xcb_selection_notify_event_t done{};
                done.response_type = XCB_SELECTION_NOTIFY;
                done.requestor = m_requestor;
                done.selection = m_manager;
                done.target = m_saveTargets;
                done.property = m_requestorProperty;
                done.time = XCB_CURRENT_TIME;
                xcb_send_event(m_connection, 0, m_requestor, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char *>(&done));
                // Zero means nobody is waiting, so each save request gets one answer.
                m_requestor = 0;
            }
        }
        std::free(event);
        xcb_flush(m_connection);
    }
    xcb_flush(m_connection);
}
