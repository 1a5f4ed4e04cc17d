/*
 * Speaks the manager's side of the X selection protocol over raw xcb. start() claims the manager
 * selection and ties the connection's descriptor to the event loop; from then on drain() hands
 * each request or answer to its handler. A save runs from handleRequest(), which asks the
 * clipboard's owner for its data, through handleAnswer(), which counts the replies, to takeOver()
 * and answerSaveRequest(). One save is fetched at a time, and m_requestor is nonzero for as long
 * as it is.
 */
#include "support/ClipboardManagerStandIn.h"

#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace
{
// Tells `requestor` how its request ended: in `property`, or refused with none.
void notify(xcb_connection_t *connection, quint32 requestor, quint32 selection, quint32 target, quint32 property,
            quint32 time)
{
    xcb_selection_notify_event_t answer{};
    answer.response_type = XCB_SELECTION_NOTIFY;
    answer.requestor = requestor;
    answer.selection = selection;
    answer.target = target;
    answer.property = property;
    answer.time = time;
    xcb_send_event(connection, 0, requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&answer));
}
}

ClipboardManagerStandIn::ClipboardManagerStandIn() = default;

ClipboardManagerStandIn::~ClipboardManagerStandIn()
{
    // The notifier has no parent, so it is deleted by hand, and before the disconnect closes the
    // descriptor it watches.
    delete m_notifier;
    // Null only when start() was never called: xcb_connect() returns an object even when it fails,
    // and that one has to be released too.
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
}

// Waits for the server's reply, and creates the atom when no program has used the name yet. Gives
// 0, which is no atom, when no reply comes.
quint32 ClipboardManagerStandIn::atom(const char *name)
{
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
    // Never mapped: the window is there to own selections and to hold the properties that fetched
    // data arrives in.
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    m_manager = atom("CLIPBOARD_MANAGER");
    m_saveTargets = atom("SAVE_TARGETS");
    m_clipboard = atom("CLIPBOARD");
    m_targets = atom("TARGETS");
    m_utf8 = atom("UTF8_STRING");
    // One property for each fetch, since both are out together and a shared one would let the
    // second answer overwrite the first.
    m_targetsProperty = atom("NOLVAR_TEST_SAVED_TARGETS");
    m_textProperty = atom("NOLVAR_TEST_SAVED_CLIPBOARD");
    xcb_set_selection_owner(m_connection, m_window, m_manager, XCB_CURRENT_TIME);
    // Setting an owner brings no reply, so the server is asked who owns the selection now.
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

// Asks the server instead of reading m_serving, which changes before the server has seen a claim
// and, after a loss, only when drain() reads the event.
bool ClipboardManagerStandIn::ownsClipboard()
{
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_clipboard), nullptr);
    const bool owns = owner != nullptr && owner->owner == m_window;
    std::free(owner);
    return owns;
}

void ClipboardManagerStandIn::drain()
{
    // One wake-up can stand for several events, so the queue is read until it is empty.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The top bit marks an event another client sent, as selection answers are: 159 & 0x7f
        // gives 31, XCB_SELECTION_NOTIFY.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST)
            handleRequest(event);
        else if (type == XCB_SELECTION_NOTIFY)
            handleAnswer(event);
        else if (type == XCB_SELECTION_CLEAR
                 && reinterpret_cast<const xcb_selection_clear_event_t *>(event)->selection == m_clipboard)
            m_serving = false;
        std::free(event);
        // The handlers may only queue their requests; unflushed, an answer could stay in the
        // buffer while its requestor waits.
        xcb_flush(m_connection);
    }
    xcb_flush(m_connection);
}

void ClipboardManagerStandIn::handleRequest(const void *event)
{
    const auto *request = static_cast<const xcb_selection_request_event_t *>(event);
    if (request->selection == m_clipboard) {
        serve(event);
        return;
    }
    const bool saveRequest = request->selection == m_manager && request->target == m_saveTargets;
    // Counted before the silent and busy checks, so ignored and refused requests count too.
    if (saveRequest)
        ++m_saveRequests;
    if (saveRequest && m_silent)
        return;
    if (!saveRequest || m_requestor != 0 || m_serving) {
        // Busy, or serving what it saved already: a manager says no at once.
        notify(m_connection, request->requestor, request->selection, request->target, XCB_NONE, request->time);
        return;
    }
    // A nonzero requestor marks the save as running. The property and time are kept for the
    // answer, and the time for takeOver() as well.
    m_requestor = request->requestor;
    m_requestorProperty = request->property;
    m_requestTime = request->time;
    // Otherwise a fetch that fails would pass off the text of an earlier save as its own.
    m_fetched.reset();
    // Both at once, as a manager that wants every target does: the owner has two requests queued.
    m_fetchesOut = 2;
    xcb_convert_selection(m_connection, m_window, m_clipboard, m_targets, m_targetsProperty, request->time);
    xcb_convert_selection(m_connection, m_window, m_clipboard, m_utf8, m_textProperty, request->time);
}

void ClipboardManagerStandIn::handleAnswer(const void *event)
{
    const auto *notify = static_cast<const xcb_selection_notify_event_t *>(event);
    // Answers that come when no save is running are dropped, so they cannot upset the count of
    // fetches.
    if (m_requestor == 0 || notify->selection != m_clipboard)
        return;
    // Only the text is kept; the answer listing the targets counts as arrived but is not read.
    if (notify->target == m_utf8 && notify->property != XCB_NONE) {
        // The first 1 deletes the property once it is read to its end. The length is in units of
        // four bytes, so 1 << 20 allows 4 MiB.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 1, m_window, m_textProperty, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
            nullptr);
        if (reply != nullptr) {
            m_fetched = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                                          xcb_get_property_value_length(reply));
            std::free(reply);
        }
    }
    // The answers may come in either order, and a refused one counts as well: 2 to 1 returns, 1 to
    // 0 ends the save.
    if (--m_fetchesOut > 0)
        return;
    const bool saved = m_fetched.has_value();
    // The claim goes out before the answer, so a program that quits on being answered leaves a
    // clipboard that already has its new owner. A failed save leaves m_saved as it was.
    if (saved) {
        m_saved = m_fetched;
        if (!m_waitsForOwnerToGo)
            takeOver();
    }
    answerSaveRequest(saved);
    if (saved && m_waitsForOwnerToGo) {
        m_ownerWatch = new QTimer(this);
        connect(m_ownerWatch, &QTimer::timeout, this, &ClipboardManagerStandIn::takeOverIfOwnerGone);
        m_ownerWatch->start(20);
    }
}

// m_requestTime still holds in the delayed case, because answerSaveRequest() clears the requestor
// alone.
void ClipboardManagerStandIn::takeOver()
{
    m_serving = true;
    xcb_set_selection_owner(m_connection, m_window, m_clipboard, m_requestTime);
    xcb_flush(m_connection);
}

void ClipboardManagerStandIn::takeOverIfOwnerGone()
{
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_clipboard), nullptr);
    // No reply is not taken as gone; the timer simply asks again 20 ms later.
    const bool gone = owner != nullptr && owner->owner == XCB_NONE;
    std::free(owner);
    if (!gone)
        return;
    // This runs inside the timer's own signal, so the timer may not be deleted on the spot.
    std::exchange(m_ownerWatch, nullptr)->deleteLater();
    takeOver();
}

void ClipboardManagerStandIn::answerSaveRequest(bool saved)
{
    notify(m_connection, m_requestor, m_manager, m_saveTargets, saved ? m_requestorProperty : XCB_NONE, m_requestTime);
    // Lets handleRequest() accept the next save.
    m_requestor = 0;
}

void ClipboardManagerStandIn::serve(const void *event)
{
    const auto *request = static_cast<const xcb_selection_request_event_t *>(event);
    // Old clients may name no property; the convention is then to use the target's atom as its
    // name.
    const xcb_atom_t property = request->property != XCB_NONE ? request->property : request->target;
    xcb_atom_t answered = XCB_NONE;
    if (m_serving && request->target == m_utf8) {
        // m_saved has a value here: m_serving is set only by takeOver(), which runs after a
        // successful save.
        const QByteArray text = m_saved->toUtf8();
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request->requestor, property, m_utf8, 8,
                            uint32_t(text.size()), text.constData());
        answered = property;
    } else if (m_serving && request->target == m_targets) {
        const xcb_atom_t offered[] = {m_targets, m_utf8};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM, 32, 2,
                            offered);
        answered = property;
    }
    // For a target not offered, or when not serving, `answered` is still XCB_NONE, which tells the
    // requestor no.
    notify(m_connection, request->requestor, request->selection, request->target, answered, request->time);
}
