#include "KeyboardFocus.h"

#include "AtspiNode.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{
using AtspiNode::Node;
using AtspiNode::takeText;

bool contains(AtspiStateSet *states, AtspiStateType state)
{
    return states && atspi_state_set_contains(states, state);
}

KeyboardFocus::Control read(AtspiAccessible *object)
{
    // The view may have changed the control since the bus last said: read it afresh.
    atspi_accessible_clear_cache(object);
    KeyboardFocus::Control control;
    control.role = takeText(atspi_accessible_get_role_name(object, nullptr));
    control.name = takeText(atspi_accessible_get_name(object, nullptr));
    control.description = takeText(atspi_accessible_get_description(object, nullptr));
    AtspiStateSet *states = atspi_accessible_get_state_set(object);
    control.checked = contains(states, ATSPI_STATE_CHECKED);
    control.selected = contains(states, ATSPI_STATE_SELECTED);
    control.enabled = contains(states, ATSPI_STATE_ENABLED);
    if (states)
        g_object_unref(states);
    if (AtspiComponent *component = atspi_accessible_get_component_iface(object)) {
        if (AtspiRect *rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr)) {
            control.extents = QRect(rect->x, rect->y, rect->width, rect->height);
            g_free(rect);
        }
        g_object_unref(component);
    }
    return control;
}

bool isActionable(AtspiAccessible *object, AtspiRole role)
{
    AtspiStateSet *states = atspi_accessible_get_state_set(object);
    const bool shown = contains(states, ATSPI_STATE_SHOWING) && contains(states, ATSPI_STATE_ENABLED);
    const bool editable = contains(states, ATSPI_STATE_EDITABLE);
    if (states)
        g_object_unref(states);
    if (!shown)
        return false;
    switch (role) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_CHECK_BOX:
    case ATSPI_ROLE_RADIO_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
        return true;
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
        return editable;
    default:
        return false;
    }
}

// Every showing object under `object` that `wanted` takes, the hidden branches left out.
void collect(AtspiAccessible *object, const std::function<void(AtspiAccessible *, AtspiRole)> &wanted, int depth)
{
    // A cycle in a broken tree must not hang the test.
    if (depth > 64)
        return;
    const int children = atspi_accessible_get_child_count(object, nullptr);
    for (int index = 0; index < children; ++index) {
        Node child(atspi_accessible_get_child_at_index(object, index, nullptr));
        if (!child.object)
            continue;
        AtspiStateSet *states = atspi_accessible_get_state_set(child.object);
        const bool showing = contains(states, ATSPI_STATE_SHOWING);
        if (states)
            g_object_unref(states);
        if (!showing)
            continue;
        wanted(child.object, atspi_accessible_get_role(child.object, nullptr));
        collect(child.object, wanted, depth + 1);
    }
}

void eachShowing(qint64 pid, const std::function<void(AtspiAccessible *, AtspiRole)> &wanted)
{
    AtspiNode::eachApplicationOf(pid, [&](AtspiAccessible *application) { collect(application, wanted, 0); });
}

bool near(QRgb pixel, const QColor &colour)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
        + std::abs(qBlue(pixel) - colour.blue())
        < 90;
}

// How many lines through the edges of `control` cross `colour` in `picture`, grabbed from `area`
// of the screen, and in how many points: a ring drawn a few points outside a control's shape (or
// just inside it, where the shape is clipped) crosses every line through its straight edges. Only
// the middle of each edge is looked at, where a rounded shape is straight.
struct Crossings {
    int looked = 0;
    int found = 0;
    int points = 0;
};
Crossings crossings(const QImage &picture, const QRect &area, const QRect &control, const QColor &colour)
{
    Crossings seen;
    const auto crossing = [&](QPoint from, QPoint step) {
        ++seen.looked;
        int points = 0;
        for (int offset = 0; offset <= 13; ++offset) {
            const QPoint at = from + step * offset - area.topLeft();
            if (picture.rect().contains(at) && near(picture.pixel(at), colour))
                ++points;
        }
        seen.found += points > 0 ? 1 : 0;
        seen.points += points;
    };
    // From 9 points outside to 4 inside, across each edge.
    for (int x = control.left() + control.width() / 5; x < control.right() - control.width() / 5; x += 3) {
        crossing({x, control.top() - 9}, {0, 1});
        crossing({x, control.bottom() + 9}, {0, -1});
    }
    for (int y = control.top() + control.height() * 2 / 5; y < control.bottom() - control.height() * 2 / 5; y += 2) {
        crossing({control.left() - 9, y}, {1, 0});
        crossing({control.right() + 9, y}, {-1, 0});
    }
    return seen;
}
}

QString KeyboardFocus::Control::said() const
{
    QStringList words{role, u"\"%1\""_s.arg(name)};
    if (!description.isEmpty())
        words << u"(%1)"_s.arg(description);
    // The bus has no word for "can be checked": a reader knows it from the role.
    if (role == u"check box"_s || role == u"radio button"_s || role == u"toggle button"_s)
        words << (checked ? u"checked"_s : u"not checked"_s);
    if (!enabled)
        words << u"disabled"_s;
    return words.join(u' ');
}

KeyboardFocus::KeyboardFocus(qint64 pid)
    : m_pid(pid)
{
    atspi_init();
    m_listener = atspi_event_listener_new(&KeyboardFocus::heard, this, nullptr);
    if (!atspi_event_listener_register(m_listener, "object:state-changed:focused", nullptr)) {
        g_object_unref(m_listener);
        m_listener = nullptr;
    }
}

KeyboardFocus::~KeyboardFocus()
{
    if (m_listener) {
        atspi_event_listener_deregister(m_listener, "object:state-changed:focused", nullptr);
        g_object_unref(m_listener);
    }
    if (m_focused)
        g_object_unref(m_focused);
    if (m_before)
        g_object_unref(m_before);
}

void KeyboardFocus::heard(AtspiEvent *event, void *self)
{
    auto *focus = static_cast<KeyboardFocus *>(self);
    // Only a control of the process followed that takes the focus; its losing it says nothing.
    if (event->detail1 == 1 && event->source
        && atspi_accessible_get_process_id(event->source, nullptr) == guint(focus->m_pid)) {
        if (focus->m_focused)
            g_object_unref(focus->m_focused);
        focus->m_focused = static_cast<AtspiAccessible *>(g_object_ref(event->source));
        ++focus->m_moves;
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void KeyboardFocus::lookUp()
{
    AtspiAccessible *found = nullptr;
    // The window and the view's root pane say they are focused too: the control is the deepest,
    // and a parent is met before its children.
    eachShowing(m_pid, [&found](AtspiAccessible *object, AtspiRole) {
        AtspiStateSet *states = atspi_accessible_get_state_set(object);
        if (contains(states, ATSPI_STATE_FOCUSED)) {
            if (found)
                g_object_unref(found);
            found = static_cast<AtspiAccessible *>(g_object_ref(object));
        }
        if (states)
            g_object_unref(states);
    });
    if (!found)
        return;
    if (m_focused)
        g_object_unref(m_focused);
    m_focused = found;
}

std::optional<KeyboardFocus::Control> KeyboardFocus::focused() const
{
    if (!m_focused)
        return std::nullopt;
    return read(m_focused);
}

bool KeyboardFocus::type(const QString &keys)
{
    return QProcess::execute(u"xdotool"_s, {u"key"_s, keys}) == 0;
}

bool KeyboardFocus::hold(const QString &key, bool down)
{
    return QProcess::execute(u"xdotool"_s, {down ? u"keydown"_s : u"keyup"_s, key}) == 0;
}

bool KeyboardFocus::waitForMove(int moves, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_moves > moves; }, timeoutMs);
}

std::optional<KeyboardFocus::Control> KeyboardFocus::move(const QString &keys, int timeoutMs)
{
    const int before = m_moves;
    // An application held up by a loaded machine handles the keys when it runs again: the wait for
    // the focus starts once it answers the bus, which it does after the keys sent before the call.
    if (!type(keys) || !answers(answerLimitMs) || !waitForMove(before, timeoutMs))
        return std::nullopt;
    return focused();
}

bool KeyboardFocus::answers(int timeoutMs) const
{
    QElapsedTimer waited;
    waited.start();
    do {
        bool answered = false;
        // The application's own count of its windows, which the bus does not keep: the application
        // answers it.
        AtspiNode::eachApplicationOf(m_pid, [&answered](AtspiAccessible *application) {
            GError *error = nullptr;
            atspi_accessible_get_child_count(application, &error);
            if (error)
                g_error_free(error);
            else
                answered = true;
        });
        if (answered)
            return true;
        QTest::qWait(50);
    } while (waited.elapsed() < timeoutMs);
    return false;
}

KeyboardFocus::EdgeLook KeyboardFocus::look(AtspiAccessible *control, const QColor &colour)
{
    EdgeLook seen;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || !control)
        return seen;
    seen.extents = read(control).extents;
    if (seen.extents.isEmpty())
        return seen;
    const QRect area = seen.extents.adjusted(-12, -12, 12, 12);
    const QImage picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    const Crossings crossed = crossings(picture, area, seen.extents, colour);
    seen.looked = crossed.looked;
    seen.found = crossed.found;
    seen.points = crossed.points;
    return seen;
}

bool KeyboardFocus::ringShown(const QColor &colour, int timeoutMs)
{
    if (!m_focused)
        return false;
    // The ring comes with the next frame, and the page may still scroll the control into view.
    QElapsedTimer waited;
    waited.start();
    EdgeLook now = look(m_focused, colour);
    while (!now.mostly() && waited.elapsed() < timeoutMs) {
        QTest::qWait(50);
        now = look(m_focused, colour);
    }
    bool shown = now.mostly();
    if (!shown)
        m_ringProblem = u"no focus ring round "_s + read(m_focused).said();
    // Round the control before, where it stayed put, the colour must have gone from a point of
    // each line across its edges at least: else it is the control's own colour (a gradient that
    // reaches its edge) and says nothing of a ring, which is two points wide.
    if (shown && m_before && m_before != m_focused && m_beforeLook.mostly()) {
        const auto gone = [&] {
            const EdgeLook after = look(m_before, colour);
            return after.extents != m_beforeLook.extents || m_beforeLook.points - after.points >= after.looked;
        };
        shown = QTest::qWaitFor(gone, timeoutMs);
        if (!shown)
            m_ringProblem = u"what looked like the ring round %1 stays when the focus leaves it: it is no ring"_s.arg(
                read(m_before).said());
    }
    if (m_before)
        g_object_unref(m_before);
    m_before = static_cast<AtspiAccessible *>(g_object_ref(m_focused));
    m_beforeLook = now;
    return shown;
}

QList<KeyboardFocus::Control> KeyboardFocus::actionable() const
{
    QList<Control> found;
    if (!m_focused)
        return found;
    // The window is the focused control's ancestor just below the application; the others (the
    // island) are not reached by Tab from it.
    Node window(static_cast<AtspiAccessible *>(g_object_ref(m_focused)));
    for (int depth = 0; depth < 64; ++depth) {
        Node parent(atspi_accessible_get_parent(window.object, nullptr));
        if (!parent.object || atspi_accessible_get_role(parent.object, nullptr) == ATSPI_ROLE_APPLICATION)
            break;
        std::swap(window.object, parent.object);
    }
    atspi_accessible_clear_cache(window.object);
    collect(
        window.object,
        [&found](AtspiAccessible *object, AtspiRole role) {
            if (isActionable(object, role))
                found << read(object);
        },
        0);
    return found;
}

bool KeyboardFocus::shows(qint64 pid, const QString &name)
{
    bool found = false;
    eachShowing(pid, [&](AtspiAccessible *object, AtspiRole) {
        found = found || takeText(atspi_accessible_get_name(object, nullptr)) == name;
    });
    return found;
}
