/*
 * Searches the accessibility trees of a process for showing elements of one role whose name passes
 * a filter, and acts only when exactly one matches. Every call searches afresh, so nothing found
 * is kept from one call to the next. press, pick and pressMenuItem share pressOne and differ in
 * the role they look for and the action they choose, while click has xdotool move the real pointer
 * to the element's middle. Failures write their reason through why, which therefore must not be
 * null; success leaves it untouched.
 */
#include "AccessibleButtons.h"

#include "AtspiNode.h"

#include <QProcess>

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
using AtspiNode::Node;
using AtspiNode::takeText;

// An element whose role cannot be read counts as not showing, so one that vanishes during the
// search is passed over. The state set is fetched only once the role fits.
bool isShowing(AtspiAccessible *object, AtspiRole wantedRole)
{
    GError *error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object, &error);
    if (error) {
        g_error_free(error);
        return false;
    }
    if (role != wantedRole)
        return false;
    AtspiStateSet *states = atspi_accessible_get_state_set(object);
    const bool showing = states && atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
    if (states)
        g_object_unref(states);
    return showing;
}

// Appends matches depth first. A match is not searched further, so a matching element nested
// inside another is not found; an element that does not match is searched even when it is not
// showing itself.
void collect(AtspiAccessible *object, AtspiRole role, const std::function<bool(const QString &)> &wanted,
             std::vector<Node> &found, int depth)
{
    // Windows of the views are shallow; a cycle in a broken tree must not hang the test.
    if (depth > 64)
        return;
    GError *error = nullptr;
    const int children = atspi_accessible_get_child_count(object, &error);
    if (error) {
        g_error_free(error);
        return;
    }
    for (int index = 0; index < children; ++index) {
        Node child(atspi_accessible_get_child_at_index(object, index, nullptr));
        // A child can go between the count and this fetch; its siblings are still looked at.
        if (!child.object)
            continue;
        if (isShowing(child.object, role) && wanted(takeText(atspi_accessible_get_name(child.object, nullptr)))) {
            found.push_back(std::move(child));
            continue;
        }
        collect(child.object, role, wanted, found, depth + 1);
    }
}

std::vector<Node> showing(qint64 pid, AtspiRole role, const std::function<bool(const QString &)> &wanted)
{
    // Every public function searches through here, so AT-SPI is initialised once, before its first
    // use.
    static const bool initialised = [] {
        atspi_init();
        return true;
    }();
    Q_UNUSED(initialised);
    std::vector<Node> found;
    // Matches from all the applications visited land in one list, so the same name in two of them
    // counts as two.
    AtspiNode::eachApplicationOf(pid,
                                 [&](AtspiAccessible *application) { collect(application, role, wanted, found, 0); });
    return found;
}

std::vector<Node> showingButtons(qint64 pid, const std::function<bool(const QString &)> &wanted)
{
    return showing(pid, ATSPI_ROLE_PUSH_BUTTON, wanted);
}

std::vector<Node> showingButtons(qint64 pid, const QString &name)
{
    return showingButtons(pid, [&name](const QString &found) { return found == name; });
}

// Does the action `choose` picks among those the one element of `found` offers; `what` and
// `name` say in `why` which control it was when there is not exactly one, or it will not act.
AccessibleButtons::Press pressOne(const std::vector<Node> &found, const QString &what, const QString &name,
                                  const std::function<int(const QStringList &)> &choose, QString *why)
{
    using Press = AccessibleButtons::Press;
    // Two buttons called OK give: 2 showing buttons "OK". No match takes this path as well, with
    // 0.
    if (found.size() != 1) {
        *why = u"%1 showing %2s \"%3\""_s.arg(found.size()).arg(what, name);
        return Press::noSingleButton;
    }
    // A control always offers its press; one that offers none was taken down since the look.
    AtspiAction *action = atspi_accessible_get_action_iface(found.front().object);
    if (!action) {
        *why = u"the %1 \"%2\" has no action"_s.arg(what, name);
        return Press::gone;
    }
    // The list keeps the order of the action indexes, so the position choose returns can go
    // straight to atspi_action_do_action.
    QStringList offered;
    const int actions = atspi_action_get_n_actions(action, nullptr);
    for (int index = 0; index < actions; ++index)
        offered << takeText(atspi_action_get_action_name(action, index, nullptr));
    const int chosen = choose(offered);
    GError *error = nullptr;
    // A negative choice skips the call and leaves error null, so it ends in the refusal below that
    // lists what was offered.
    const bool pressed = chosen >= 0 && atspi_action_do_action(action, chosen, &error);
    // Released before the outcome is examined, so none of the returns below has to do it.
    g_object_unref(action);
    if (error) {
        *why = u"pressing \"%1\" failed: %2"_s.arg(name, QString::fromUtf8(error->message));
        g_error_free(error);
        return Press::refused;
    }
    if (!pressed) {
        *why = u"the %1 \"%2\" refused the press (it offers %3)"_s.arg(what, name, offered.join(u", "_s));
        return Press::refused;
    }
    return Press::done;
}
}

QStringList AccessibleButtons::names(qint64 pid)
{
    QStringList names;
    // The filter accepts every name, so buttons without one are listed too.
    for (const Node &button : showingButtons(pid, [](const QString &) { return true; }))
        names.append(takeText(atspi_accessible_get_name(button.object, nullptr)));
    return names;
}

int AccessibleButtons::count(qint64 pid, const QString &name)
{
    return int(showingButtons(pid, name).size());
}

AccessibleButtons::Press AccessibleButtons::press(qint64 pid, const QString &name, QString *why)
{
    // A button's press is its first action.
    return pressOne(
        showingButtons(pid, name), u"button"_s, name, [](const QStringList &) { return 0; }, why);
}

AccessibleButtons::Press AccessibleButtons::pick(qint64 pid, const QString &name, QString *why)
{
    // Only radio buttons are searched, so a push button of the same name does not make the choice
    // ambiguous.
    return pressOne(
        showing(pid, ATSPI_ROLE_RADIO_BUTTON, [&name](const QString &found) { return found == name; }), u"choice"_s,
        name, [](const QStringList &) { return 0; }, why);
}

AccessibleButtons::Press AccessibleButtons::click(qint64 pid, const QString &name, QString *why)
{
    const std::vector<Node> buttons = showingButtons(pid, name);
    if (buttons.size() != 1) {
        *why = u"%1 showing buttons \"%2\""_s.arg(buttons.size()).arg(name);
        return Press::noSingleButton;
    }
    AtspiComponent *component = atspi_accessible_get_component_iface(buttons.front().object);
    GError *error = nullptr;
    AtspiRect *extents = component ? atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error) : nullptr;
    if (component)
        g_object_unref(component);
    // A missing component leaves extents null and ends here too. An empty rectangle has no middle
    // to click.
    if (error || !extents || extents->width <= 0 || extents->height <= 0) {
        *why = u"the button \"%1\" has no place on the screen"_s.arg(name);
        if (error)
            g_error_free(error);
        g_free(extents);
        return Press::gone;
    }
    // Integer division rounds down: x 100 with width 51 gives 125.
    const QString x = QString::number(extents->x + extents->width / 2);
    const QString y = QString::number(extents->y + extents->height / 2);
    g_free(extents);
    // Waits for xdotool to finish. The result is also non-zero when it cannot be started or
    // crashes; zero says the click was sent, not that the button reacted.
    if (QProcess::execute(u"xdotool"_s, {u"mousemove"_s, x, y, u"click"_s, u"1"_s}) != 0) {
        *why = u"xdotool could not click \"%1\""_s.arg(name);
        return Press::refused;
    }
    return Press::done;
}

AccessibleButtons::Press AccessibleButtons::pressMenuItem(qint64 pid, const QString &name, QString *why)
{
    // A screen reader asks for the press by its name, wherever the item lists it.
    const auto pressAction = [](const QStringList &offered) {
        // Offered "ShowMenu" and "Press", this returns 1; with no such action the result is -1,
        // which pressOne reports as refused.
        for (qsizetype index = 0; index < offered.size(); ++index) {
            if (offered.at(index).compare(u"press"_s, Qt::CaseInsensitive) == 0)
                return int(index);
        }
        return -1;
    };
    return pressOne(showing(pid, ATSPI_ROLE_MENU_ITEM, [&name](const QString &found) { return found == name; }),
                    u"menu item"_s, name, pressAction, why);
}
