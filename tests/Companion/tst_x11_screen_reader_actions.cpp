// The companion window operated as a screen-reader user operates it: controls reached on the
// accessibility bus, named there as the reader speaks them, and activated with the action the bus
// offers (press, or toggle for a switch), never with the pointer or the keyboard. Each does what a click
// on it does: a sidebar entry opens its page, the primary and the quiet button of a sheet open and
// close it, a settings switch row flips its setting, the onboarding's Back goes back, a dictionary
// row opens its word.
#include "CompanionWorld.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Companion/Library/LibrarySettings.h"
#include "Core/OnboardingSettings.h"
#include "Core/OnboardingStep.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "support/BuildTree.h"
#include "support/OwnProcessOverTheBus.h"
#include "support/PipelineFixture.h"
#include "support/QuickItemSearch.h"
#include "support/SceneAtRest.h"

#include "DesignSystem/NolvarFonts.h"

#include "support/qml/Companion.h"
#include "support/qml/CompanionLibrary.h"
#include "support/qml/CompanionSettings.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/Onboarding.h"

#include "TextDelivery/PostActionResolver.h"
#include "Voice/Shared/SpokenLanguagesService.h"

#include <QAccessible>
#include <QFile>
#include <QQuickView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <atspi/atspi.h>

#include <functional>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
QString takeText(gchar *text)
{
    const QString result = text ? QString::fromUtf8(text) : QString();
    g_free(text);
    return result;
}

bool showing(AtspiAccessible *object)
{
    AtspiStateSet *states = atspi_accessible_get_state_set(object);
    const bool shown = states && atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
    if (states)
        g_object_unref(states);
    return shown;
}

// The index of the action that activates `object` ("Press", or "Toggle" for what checks), or -1.
int activation(AtspiAccessible *object)
{
    AtspiAction *action = atspi_accessible_get_action_iface(object);
    if (!action)
        return -1;
    int found = -1;
    const int count = atspi_action_get_n_actions(action, nullptr);
    for (int index = 0; index < count && found < 0; ++index) {
        const QString name = takeText(atspi_action_get_action_name(action, index, nullptr));
        if (name == u"Press"_s || name == u"Toggle"_s)
            found = index;
    }
    g_object_unref(action);
    return found;
}

// The child indices from the application's accessible root down to `item`, as the bus numbers
// them: following them there reaches the item in a few looks, where a search of the whole
// window would take one round trip per control.
QList<int> pathTo(QQuickItem *item)
{
    QList<int> path;
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    while (node) {
        QAccessibleInterface *parent = node->parent();
        if (!parent)
            break;
        path.prepend(parent->indexOfChild(node));
        node = parent;
    }
    return path;
}

// Follows `path` on the bus from this process's application; what it reaches, with a reference
// the caller drops, or null.
AtspiAccessible *reach(const QList<int> &path)
{
    AtspiAccessible *found = nullptr;
    AtspiAccessible *desktop = atspi_get_desktop(0);
    const int applications = atspi_accessible_get_child_count(desktop, nullptr);
    for (int index = 0; index < applications && !found; ++index) {
        AtspiAccessible *node = atspi_accessible_get_child_at_index(desktop, index, nullptr);
        if (!node)
            continue;
        if (atspi_accessible_get_process_id(node, nullptr) != guint(::getpid())) {
            g_object_unref(node);
            continue;
        }
        // Pages come and go between two looks: read the tree afresh.
        atspi_accessible_clear_cache(node);
        for (const int step : path) {
            AtspiAccessible *child = node ? atspi_accessible_get_child_at_index(node, step, nullptr) : nullptr;
            if (node)
                g_object_unref(node);
            node = child;
        }
        found = node;
        if (!found)
            break;
    }
    g_object_unref(desktop);
    return found;
}

// Follows `path` on the bus and runs the activation of what it reaches, which must be shown and
// named `name`; the empty string when it was done, else what went wrong.
QString activate(const QList<int> &path, const QString &name)
{
    AtspiAccessible *node = reach(path);
    if (!node)
        return u"no application of this process on the bus, or nothing at that path"_s;
    QString outcome;
    const QString spoken = takeText(atspi_accessible_get_name(node, nullptr));
    const int action = activation(node);
    if (!showing(node) || spoken != name) {
        outcome = u"the bus shows \"%1\" there"_s.arg(spoken);
    } else if (action < 0) {
        outcome = u"\"%1\" offers no press or toggle"_s.arg(name);
    } else {
        AtspiAction *actions = atspi_accessible_get_action_iface(node);
        GError *error = nullptr;
        const bool done = atspi_action_do_action(actions, action, &error);
        outcome = error ? QString::fromUtf8(error->message) : done ? QString() : u"refused"_s;
        if (error)
            g_error_free(error);
        g_object_unref(actions);
    }
    g_object_unref(node);
    return outcome;
}

// What a screen reader hears of one object: its role, its name and the states that tell what it
// does, as "role \"name\" state state…".
QString describe(const QList<int> &path)
{
    AtspiAccessible *node = reach(path);
    if (!node)
        return u"nothing on the bus there"_s;
    const QString role = takeText(atspi_accessible_get_role_name(node, nullptr));
    QStringList said{role, u"\"%1\""_s.arg(takeText(atspi_accessible_get_name(node, nullptr)))};
    AtspiStateSet *states = atspi_accessible_get_state_set(node);
    const std::pair<AtspiStateType, QString> told[] = {
        {ATSPI_STATE_SHOWING, u"showing"_s},     {ATSPI_STATE_CHECKABLE, u"checkable"_s},
        {ATSPI_STATE_CHECKED, u"checked"_s},     {ATSPI_STATE_EXPANDABLE, u"expandable"_s},
        {ATSPI_STATE_EXPANDED, u"expanded"_s},   {ATSPI_STATE_COLLAPSED, u"collapsed"_s},
        {ATSPI_STATE_FOCUSABLE, u"focusable"_s}, {ATSPI_STATE_FOCUSED, u"focused"_s},
        {ATSPI_STATE_MODAL, u"modal"_s},
    };
    for (const auto &[state, word] : told) {
        if (states && atspi_state_set_contains(states, state))
            said << word;
    }
    if (states)
        g_object_unref(states);
    g_object_unref(node);
    return said.join(u' ');
}

// The name the bus gives the object that holds the one at `path`: the group a reader names a
// choice by.
QString holderName(const QList<int> &path)
{
    AtspiAccessible *holder = reach(path.mid(0, path.size() - 1));
    if (!holder)
        return u"nothing on the bus there"_s;
    const QString name = takeText(atspi_accessible_get_name(holder, nullptr));
    g_object_unref(holder);
    return name;
}

// The title of the row or group of settings that holds `item`: the nearest one above it with a
// title of its own, in its model data or as a property.
QString rowTitle(const QQuickItem *item)
{
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        const QString fromModel = up->property("modelData").toMap().value(u"title"_s).toString();
        if (!fromModel.isEmpty())
            return fromModel;
        const QString own = up->property("title").toString();
        if (!own.isEmpty())
            return own;
    }
    return QString();
}

// The folder the library's file dialogs open in, holding a file to list, for as long as it lives.
struct DialogFolder {
    QTemporaryDir folder;

    explicit DialogFolder(CompanionWorld &world)
    {
        QFile listed(folder.filePath(u"words.csv"_s));
        if (listed.open(QIODevice::WriteOnly))
            listed.write("term,replacement\n");
        world.settings.set(LibrarySettings::lastFileFolder, folder.path());
    }
};

// One object read in a view, after `click` (by object name, empty for none) was clicked: the
// role, name, states and checked property `misread` takes.
struct Look {
    QString click;
    QString target;
    QString role;
    QString name;
    QStringList states;
    QString checkedBy;
};

// A look at a choice of a pane, with the name of the group that holds it on the bus (empty where
// none is asked for).
struct ChoiceLook {
    Look look;
    QString group;
};

// What is wrong with what the bus says of `item`: not `role`, not named `name` (any name when
// empty), without a state of `states` or with one marked "!state", or checked while its
// `checkedBy` property is false or the other way round; the empty string when it is all right.
QString misread(QQuickItem *item, const QString &role, const QString &name, const QStringList &states,
                const QString &checkedBy)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    if (!node)
        return u"not in the accessibility tree"_s;
    const QList<int> path = pathTo(item);
    const QString said = OwnProcessOverTheBus::whileTheLoopAnswers([path] { return describe(path); });
    const QStringList words = said.split(u' ');
    if (!said.startsWith(role + u" \""_s))
        return said;
    if (!name.isEmpty() && !said.startsWith(u"%1 \"%2\""_s.arg(role, name)))
        return said;
    if (name.isEmpty() && said.startsWith(role + u" \"\""_s))
        return u"no name: "_s + said;
    for (const QString &state : states) {
        const bool wanted = !state.startsWith(u'!');
        const QString word = wanted ? state : state.mid(1);
        // Qt 6.4's bridge leaves "checkable" off the bus (the role says it there); it is asked of
        // the object the bus is served from.
        const bool has = word == u"checkable"_s ? node->state().checkable : words.contains(word);
        if (has != wanted)
            return state + u": "_s + said;
    }
    if (!checkedBy.isEmpty() && words.contains(u"checked"_s) != item->property(qPrintable(checkedBy)).toBool())
        return u"%1 is %2: %3"_s.arg(checkedBy, item->property(qPrintable(checkedBy)).toString(), said);
    return QString();
}

QString activateOverTheBus(QQuickItem *item)
{
    const QList<int> path = pathTo(item);
    const QString name = QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name);
    if (name.isEmpty())
        return u"no name"_s;
    return OwnProcessOverTheBus::whileTheLoopAnswers([path, name] { return activate(path, name); });
}

// A text as a reader says it: markup taken out, white space run together.
QString spoken(const QString &text)
{
    static const QRegularExpression markup(u"<[^>]*>"_s);
    QString plain = text;
    plain.remove(markup);
    plain.replace(u"&nbsp;"_s, u" "_s).replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&amp;"_s, u"&"_s);
    return plain.simplified();
}

// Everything the bus says of this process's window: the names and descriptions of its objects,
// each as spoken (which of them are in sight is judged from the texts drawn).
QStringList heardOnTheBus()
{
    QStringList heard;
    AtspiAccessible *desktop = atspi_get_desktop(0);
    const int applications = atspi_accessible_get_child_count(desktop, nullptr);
    const std::function<void(AtspiAccessible *, int)> walk = [&](AtspiAccessible *node, int depth) {
        if (depth > 200)
            return;
        for (const QString &said : {takeText(atspi_accessible_get_name(node, nullptr)),
                                    takeText(atspi_accessible_get_description(node, nullptr))}) {
            if (!said.isEmpty())
                heard << spoken(said);
        }
        const int children = atspi_accessible_get_child_count(node, nullptr);
        for (int index = 0; index < children; ++index) {
            if (AtspiAccessible *child = atspi_accessible_get_child_at_index(node, index, nullptr)) {
                walk(child, depth + 1);
                g_object_unref(child);
            }
        }
    };
    for (int index = 0; index < applications; ++index) {
        AtspiAccessible *application = atspi_accessible_get_child_at_index(desktop, index, nullptr);
        if (!application)
            continue;
        if (atspi_accessible_get_process_id(application, nullptr) == guint(::getpid())) {
            atspi_accessible_clear_cache(application);
            walk(application, 0);
        }
        g_object_unref(application);
    }
    g_object_unref(desktop);
    return heard;
}

// Whether the view marks `item`, or what holds it, as decoration a reader passes over.
bool passedOver(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        for (const QObject *child : up->children()) {
            if (child->inherits("QQuickAccessibleAttached") && child->property("ignored").toBool())
                return true;
        }
    }
    return false;
}

// Whether any of `item` is in sight: inside the window and every clipping item that holds it (a
// row a list has scrolled away is not shown, on the bus either).
bool inSight(const QQuickItem *item)
{
    QRectF seen = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    seen &= QRectF(QPointF(0, 0), item->window()->size());
    for (const QQuickItem *up = item->parentItem(); up && !seen.isEmpty(); up = up->parentItem()) {
        if (up->clip())
            seen &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return !seen.isEmpty();
}

// The texts drawn in sight in the window, as spoken, each with the item that draws it.
QList<std::pair<QString, const QQuickItem *>> textsDrawn(QQuickItem *root)
{
    QList<std::pair<QString, const QQuickItem *>> drawn;
    const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() < 0.05)
            return;
        // A text the user reads but does not edit: a label, or a read-only field that lets it be
        // selected and copied.
        const bool reads = item->inherits("QQuickText")
            || ((item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput"))
                && item->property("readOnly").toBool());
        if (reads && item->width() > 0 && item->height() > 0 && inSight(item) && !passedOver(item)) {
            const QString said = spoken(item->property("text").toString());
            if (!said.isEmpty())
                drawn.append({said, item});
        }
        for (QQuickItem *child : item->childItems())
            look(child);
    };
    look(root);
    return drawn;
}

// The flickable under `root` that scrolls the most, or null when nothing there scrolls.
QQuickItem *longestScroll(QQuickItem *root)
{
    QQuickItem *longest = nullptr;
    qreal most = 1;
    const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickFlickable")) {
            const qreal hidden = item->property("contentHeight").toReal() - item->height();
            if (hidden > most) {
                most = hidden;
                longest = item;
            }
        }
        for (QQuickItem *child : item->childItems())
            look(child);
    };
    look(root);
    return longest;
}

// Stores a taught word and a snippet, then shows the companion window on `route`, the onboarding
// at `step` for the onboarding route; false when neither the page nor the permission gate comes up.
bool showWindow(CompanionWorld &world, QQuickView &view, const QString &route, int step)
{
    world.store->mainContext().insert(
        std::make_shared<DictionaryEntry>(QUuid::createUuid(), u"acme"_s, u"ACME"_s, world.clock.now(),
                                          DictionaryEntry::Source::taught, std::nullopt, QString(), QString()));
    world.store->mainContext().insert(std::make_shared<Snippet>(u"my sig"_s, u"Best,\nAda"_s));
    if (!world.store->mainContext().save())
        return false;
    if (route == u"hidden panes"_s) {
        // Wider than the screen, so that all three are in the window.
        view.resize(2100, 800);
        return CompanionWorld::load(view, BuildTree::path(NOLVAR_HIDDEN_PANES_QML));
    }
    if (route == u"smart typing"_s) {
        view.resize(1200, 760);
        return CompanionWorld::load(view, BuildTree::path(NOLVAR_SMART_TYPING_PANE_QML));
    }
    const bool onboarding = route == u"onboarding"_s;
    if (onboarding)
        world.settings.set(OnboardingSettings::onboardingCompleted, false);
    else
        world.appState.setRoute(*AppRoutes::fromRaw(route));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1200, 760);
    if (!CompanionWorld::load(view, BuildTree::path(NOLVAR_COMPANION_ROOT_QML)))
        return false;
    QQuickItem *page = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        page = CompanionWorld::findItem(view.rootObject(), onboarding ? u"onboardingBody"_s : u"page:"_s + route);
        return page || (!onboarding && CompanionWorld::findItem(view.rootObject(), u"permissionGate"_s));
    });
    if (!shown || !onboarding)
        return shown;
    auto *vm = page->property("vm").value<QObject *>();
    return vm && vm->setProperty("currentStep", step);
}

// The item named `name` once it is drawn whole (sheets ease in), or null.
QQuickItem *drawnItem(QQuickView &view, const QString &name)
{
    QQuickItem *item = nullptr;
    const bool drawn = QTest::qWaitFor([&] {
        item = CompanionWorld::findItem(view.contentItem(), name);
        qreal opacity = 1;
        for (const QQuickItem *up = item; up; up = up->parentItem())
            opacity *= up->isVisible() ? up->opacity() : 0;
        return item && opacity > 0.99;
    });
    return drawn ? item : nullptr;
}

// The companion window on `route`, with the rows `steps` (by object name) clicked in turn: what
// did not come up, or the empty string.
QString showPage(CompanionWorld &world, QQuickView &view, const QString &route, const QStringList &steps)
{
    world.appState.setRoute(*AppRoutes::fromRaw(route));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1200, 760);
    if (!CompanionWorld::load(view, BuildTree::path(NOLVAR_COMPANION_ROOT_QML))
        || !QTest::qWaitFor([&] { return CompanionWorld::findItem(view.rootObject(), u"page:"_s + route); }))
        return u"page:"_s + route;
    for (const QString &step : steps) {
        QQuickItem *row = drawnItem(view, step);
        if (!row)
            return step;
        QMetaObject::invokeMethod(row, "clicked");
    }
    return QString();
}

// Clicks what `look` clicks and reads what it reads: what is wrong, or the empty string.
QString lookedAt(QQuickView &view, const Look &look)
{
    if (!look.click.isEmpty()) {
        QQuickItem *clicked = drawnItem(view, look.click);
        if (!clicked)
            return u"no "_s + look.click;
        QMetaObject::invokeMethod(clicked, "clicked");
    }
    QQuickItem *item = drawnItem(view, look.target);
    return item ? misread(item, look.role, look.name, look.states, look.checkedBy) : u"not drawn"_s;
}
}

Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(ChoiceLook)

class TestX11ScreenReaderActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no X display or session bus");
        NolvarFonts::registerBundled();
        OwnProcessOverTheBus::connect();
    }

    // Each object read over the bus as the reader announces it: its role, its name and the states
    // that say what it does (a switch or a choice says it can be checked and whether it is, a
    // disclosure whether it is open), a sheet is a named dialog and hides the page behind it,
    // headings and texts are there to be read.
    void eachObjectTellsWhatItIs_data()
    {
        QTest::addColumn<QString>("route");
        // Rows clicked in turn before looking, by object name.
        QTest::addColumn<QStringList>("steps");
        // A sheet made visible (by object name) or "object:property=value"; empty for none.
        QTest::addColumn<QString>("open");
        // The object read, by object name; "sheet" for what was opened, "sheet:name" for a sheet
        // by its name.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("name");
        // States it must have; "!state" for one it must not.
        QTest::addColumn<QStringList>("states");
        // The property whose truth the checked state must tell; empty where nothing is checked.
        QTest::addColumn<QString>("checkedBy");
        const QStringList activation{u"settingsRow:activation"_s};
        const QStringList afterPaste{u"settingsRow:afterPaste"_s};
        QTest::newRow("switch row") << u"settings"_s << activation << QString() << u"doublePressRow"_s << u"check box"_s
                                    << u"Double-press hold to dictate"_s << QStringList{u"checkable"_s, u"showing"_s}
                                    << u"isOn"_s;
        QTest::newRow("switch row on") << u"settings"_s << afterPaste << QString() << u"clipboard:preserve"_s
                                       << u"check box"_s << QString() << QStringList{u"checkable"_s} << u"isOn"_s;
        QTest::newRow("mode radio") << u"settings"_s << activation << QString() << u"mode:keyboard"_s
                                    << u"radio button"_s << QString() << QStringList{u"checkable"_s} << u"isOn"_s;
        QTest::newRow("tone preset") << u"settings"_s << QStringList{u"settingsRow:polish"_s} << QString()
                                     << u"styleTone"_s << u"radio button"_s << u"Tone"_s
                                     << QStringList{u"checkable"_s, u"checked"_s} << u"isOn"_s;
        QTest::newRow("disclosure closed")
            << u"settings"_s << QStringList{u"settingsRow:voiceLab"_s} << QString() << u"disclosure:Advanced"_s
            << u"push button"_s << QString()
            << QStringList{u"expandable"_s, u"collapsed"_s, u"!expanded"_s, u"!checkable"_s} << QString();
        QTest::newRow("disclosure open") << u"settings"_s << QStringList{u"settingsRow:voiceLab"_s}
                                         << u"advancedDisclosure:expanded=true"_s << u"disclosure:Advanced"_s
                                         << u"push button"_s << QString()
                                         << QStringList{u"expandable"_s, u"expanded"_s, u"!collapsed"_s} << QString();
        QTest::newRow("sheet") << u"settings"_s << activation << u"hotkeySheet"_s << u"sheet"_s << u"dialog"_s
                               << u"Choose hotkey"_s << QStringList{u"showing"_s, u"modal"_s} << QString();
        QTest::newRow("page behind a sheet") << u"settings"_s << activation << u"hotkeySheet"_s << u"doublePressRow"_s
                                             << u"check box"_s << QString() << QStringList{u"!showing"_s} << QString();
        QTest::newRow("confirmation") << u"settings"_s << QStringList{u"settingsRow:account"_s} << u"signOutConfirm"_s
                                      << u"sheet"_s << u"dialog"_s << u"Sign out of Nolvar?"_s
                                      << QStringList{u"showing"_s, u"modal"_s} << QString();
        QTest::newRow("command editor") << u"commands"_s << QStringList() << u"editorLoader:active=true"_s << u"sheet"_s
                                        << u"dialog"_s << u"New Command"_s << QStringList{u"showing"_s, u"modal"_s}
                                        << QString();
        // A sheet with no title of its own is named by its heading.
        QTest::newRow("editor sheet") << u"dictionary"_s << QStringList{u"addWord"_s} << QString()
                                      << u"sheet:editorSheet"_s << u"dialog"_s << u"Teach Nolvar a word"_s
                                      << QStringList{u"showing"_s, u"modal"_s} << QString();
        QTest::newRow("page behind the command editor")
            << u"commands"_s << QStringList() << u"editorLoader:active=true"_s << u"newCommand"_s << u"push button"_s
            << QString() << QStringList{u"!showing"_s} << QString();
        QTest::newRow("page heading") << u"commands"_s << QStringList() << QString() << u"pageHeading"_s << u"heading"_s
                                      << u"Voice keys for power users."_s << QStringList{u"showing"_s} << QString();
        QTest::newRow("built-in command") << u"commands"_s << QStringList() << QString() << u"builtIn:0"_s << u"label"_s
                                          << QString() << QStringList{u"showing"_s, u"focusable"_s} << QString();
        QTest::newRow("figure") << u"home"_s << QStringList() << QString() << u"totalWords"_s << u"label"_s
                                << u"0 total words"_s << QStringList{u"showing"_s} << QString();
        // The hotkey after "Dictate anywhere with", which the empty history's sentence says too.
        QTest::newRow("hotkey chip") << u"home"_s << QStringList() << QString() << u"hotkeyPill"_s << u"label"_s
                                     << u"Ctrl+Space"_s << QStringList{u"showing"_s} << QString();
        QTest::newRow("greeting") << u"home"_s << QStringList() << QString() << u"greeting"_s << u"heading"_s
                                  << QString() << QStringList{u"showing"_s} << QString();
    }
    void eachObjectTellsWhatItIs()
    {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(QString, open);
        QFETCH(QString, target);
        QFETCH(QString, role);
        QFETCH(QString, name);
        QFETCH(QStringList, states);
        QFETCH(QString, checkedBy);
        CompanionWorld world;
        world.appState.setRoute(*AppRoutes::fromRaw(route));
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1200, 760);
        QVERIFY(CompanionWorld::load(view, BuildTree::path(NOLVAR_COMPANION_ROOT_QML)));
        QTRY_VERIFY(CompanionWorld::findItem(view.rootObject(), u"page:"_s + route));
        for (const QString &step : steps) {
            QQuickItem *row = nullptr;
            QTRY_VERIFY2((row = CompanionWorld::findItem(view.contentItem(), step)), qPrintable(step));
            QMetaObject::invokeMethod(row, "clicked");
        }
        QQuickItem *sheet = nullptr;
        if (!open.isEmpty()) {
            const QString objectName = open.section(u':', 0, 0);
            QObject *opened = nullptr;
            QTRY_VERIFY2((opened = findQuickObject(view.contentItem(), objectName)), qPrintable(objectName));
            const QString assignment = open.section(u':', 1);
            QVERIFY(assignment.isEmpty()
                        ? opened->setProperty("visible", true)
                        : opened->setProperty(qPrintable(assignment.section(u'=', 0, 0)), assignment.section(u'=', 1)));
            // A popup is read through the item it shows its content in; a loader's through its item's.
            if (auto *loaded = opened->property("item").value<QObject *>())
                opened = loaded;
            if (auto *content = opened->property("contentItem").value<QQuickItem *>())
                sheet = content->parentItem();
        }
        // A sheet a step opened is named after it.
        if (target.startsWith(u"sheet:"_s)) {
            QObject *popup = nullptr;
            QTRY_VERIFY((popup = findQuickObject(view.contentItem(), target.mid(6))));
            if (auto *content = popup->property("contentItem").value<QQuickItem *>())
                sheet = content->parentItem();
        }
        QQuickItem *item = nullptr;
        const auto drawn = [&] {
            item = target.startsWith(u"sheet"_s) ? sheet : CompanionWorld::findItem(view.contentItem(), target);
            return item && item->isVisible() && (!sheet || sheet->opacity() > 0.99);
        };
        QTRY_VERIFY2(drawn(), qPrintable(target));
        const QString wrong = misread(item, role, name, states, checkedBy);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The library's chips and segments as the reader announces them, several in each view, with
    // what a click on one changes: one of several chosen reads as a radio button, one of several
    // that add up (a category filter, an app a snippet fires in) and the snippet's on/off pill as
    // a check box, each in the state drawn; the word sheet's and the snippet sheet's disclosures
    // as open or not; a file of the file dialog drawn in the window by its name.
    void theLibrarysControlsTellTheirState_data()
    {
        QTest::addColumn<QString>("route");
        // Rows clicked in turn before looking, by object name.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<Look>>("looks");
        const QStringList on{u"checkable"_s, u"checked"_s};
        const QStringList off{u"checkable"_s, u"!checked"_s};
        const QStringList closed{u"expandable"_s, u"collapsed"_s, u"!expanded"_s};
        const QStringList open{u"expandable"_s, u"expanded"_s, u"!collapsed"_s};
        const QString button = u"push button"_s;
        const QString choice = u"radio button"_s;
        const QString box = u"check box"_s;
        QTest::newRow("dictionary filters")
            << u"dictionary"_s << QStringList()
            << QList<Look>{{{}, u"sourceChip:all"_s, choice, u"All"_s, on, u"selected"_s},
                           {{}, u"sourceChip:manual"_s, choice, u"You taught"_s, off, u"selected"_s},
                           {{}, u"categoryChip:person"_s, box, u"People"_s, off, u"selected"_s},
                           {u"categoryChip:person"_s, u"categoryChip:person"_s, box, QString(), on, u"selected"_s},
                           {u"sourceChip:auto"_s, u"sourceChip:auto"_s, choice, QString(), on, u"selected"_s},
                           {{}, u"sourceChip:all"_s, choice, QString(), off, u"selected"_s}};
        QTest::newRow("word sheet")
            << u"dictionary"_s << QStringList{u"addWord"_s}
            << QList<Look>{{{}, u"editorCategory:none"_s, choice, u"None"_s, on, u"selected"_s},
                           {{}, u"editorCategory:brand"_s, choice, u"Brands"_s, off, u"selected"_s},
                           {{}, u"editorAdvanced"_s, button, QString(), closed, QString()},
                           {u"editorCategory:brand"_s, u"editorCategory:brand"_s, choice, QString(), on, u"selected"_s},
                           {{}, u"editorCategory:none"_s, choice, QString(), off, u"selected"_s},
                           {u"editorAdvanced"_s, u"editorAdvanced"_s, button, QString(), open, QString()}};
        QTest::newRow("import file dialog")
            << u"dictionary"_s << QStringList{u"libraryMenu"_s, u"importItem"_s, u"chooseFile"_s}
            << QList<Look>{{{}, u"fileDialogDelegate0"_s, u"list item"_s, u"words.csv"_s, {u"focused"_s}, QString()}};
        QTest::newRow("snippets sort")
            << u"snippets"_s << QStringList()
            << QList<Look>{{{}, u"sortChip:recent"_s, choice, u"Recent"_s, on, u"selected"_s},
                           {{}, u"sortChip:alphabetical"_s, choice, QString(), off, u"selected"_s},
                           {u"sortChip:mostUsed"_s, u"sortChip:mostUsed"_s, choice, QString(), on, u"selected"_s},
                           {{}, u"sortChip:recent"_s, choice, QString(), off, u"selected"_s}};
        QTest::newRow("snippet sheet")
            << u"snippets"_s << QStringList{u"newSnippet"_s}
            << QList<Look>{{{}, u"enablePill"_s, box, u"On"_s, on, u"isOn"_s},
                           {{}, u"mode:auto"_s, choice, u"Auto"_s, on, u"selected"_s},
                           {{}, u"mode:literal"_s, choice, QString(), off, u"selected"_s},
                           {{}, u"scopeButton"_s, button, QString(), closed, QString()},
                           {u"enablePill"_s, u"enablePill"_s, box, u"Off"_s, off, u"isOn"_s},
                           {u"mode:literal"_s, u"mode:literal"_s, choice, QString(), on, u"selected"_s},
                           {{}, u"mode:auto"_s, choice, QString(), off, u"selected"_s},
                           {u"scopeButton"_s, u"scopeButton"_s, button, QString(), open, QString()},
                           {{}, u"appChip:Slack"_s, box, u"Slack"_s, off, u"selected"_s},
                           {{}, u"customDisclosure"_s, button, QString(), closed, QString()},
                           {u"appChip:Slack"_s, u"appChip:Slack"_s, box, QString(), on, u"selected"_s},
                           {u"customDisclosure"_s, u"customDisclosure"_s, button, QString(), open, QString()}};
    }
    void theLibrarysControlsTellTheirState()
    {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(QList<Look>, looks);
        CompanionWorld world;
        const DialogFolder files(world);
        // A person, so that the People filter has something to show.
        world.store->mainContext().insert(std::make_shared<DictionaryEntry>(
            QUuid::createUuid(), u"ada"_s, u"Ada"_s, world.clock.now(), DictionaryEntry::Source::taught,
            DictionaryEntry::Category::person, QString(), QString()));
        QVERIFY(world.store->mainContext().save());
        QQuickView view;
        const QString unshown = showPage(world, view, route, steps);
        QVERIFY2(unshown.isEmpty(), qPrintable(unshown));
        for (const Look &look : looks) {
            const QString wrong = lookedAt(view, look);
            QVERIFY2(wrong.isEmpty(), qPrintable(look.target + u": "_s + wrong));
        }
    }

    // The choices of the settings panes and the Apps page as the reader announces them: every
    // preset chip a radio button in the state drawn, inside a group named by its row's title (not
    // by "1 MIN" or "GLOBAL"); the segments of a segmented control radio buttons of a group named
    // by its label; the inherited after-paste row a radio button beside the other choices; and a
    // button that shows only a glyph named.
    void thePanesChoicesTellTheirGroupAndState_data()
    {
        QTest::addColumn<QString>("route");
        // Rows clicked in turn before looking, by object name.
        QTest::addColumn<QStringList>("steps");
        // The object names of the chips whose every one is read, by their start; empty for none.
        QTest::addColumn<QString>("chips");
        QTest::addColumn<QList<ChoiceLook>>("looks");
        const QStringList on{u"checkable"_s, u"checked"_s};
        const QStringList off{u"checkable"_s, u"!checked"_s};
        const QString choice = u"radio button"_s;
        const QString voiceLab = u"settingsRow:voiceLab"_s;
        QTest::newRow("voice pane") << u"settings"_s << QStringList{u"settingsRow:voice"_s} << u"chip:"_s
                                    << QList<ChoiceLook>();
        QTest::newRow("languages I speak")
            << u"settings"_s << QStringList{u"settingsRow:voice"_s, u"languagesRow"_s} << QString()
            << QList<ChoiceLook>{{{{}, u"pin"_s, u"push button"_s, QString(), {}, QString()}, QString()}};
        QTest::newRow("polish intensity")
            << u"settings"_s << QStringList{u"settingsRow:polish"_s} << QString()
            << QList<ChoiceLook>{
                   {{{}, u"segment:3"_s, choice, u"Rewrite"_s, {u"checkable"_s}, u"selected"_s}, u"Polish intensity"_s},
                   {{u"segment:0"_s, u"segment:0"_s, choice, u"Fast"_s, on, u"selected"_s}, u"Polish intensity"_s},
                   {{{}, u"segment:3"_s, choice, u"Rewrite"_s, off, u"selected"_s}, QString()}};
        QTest::newRow("voice lab modes")
            << u"settings"_s << QStringList{voiceLab} << QString()
            << QList<ChoiceLook>{
                   {{{}, u"segment:0"_s, choice, u"Keyboard"_s, {u"checkable"_s}, u"selected"_s}, u"Mode"_s},
                   {{{}, u"segment:1"_s, choice, u"Wake-word"_s, {u"checkable"_s}, u"selected"_s}, u"Mode"_s}};
        QTest::newRow("apps")
            << u"apps"_s << QStringList() << u"listenMode:|pause:"_s
            << QList<ChoiceLook>{
                   {{{}, u"postActionInherited"_s, choice, u"Use inherited default"_s, on, u"isOn"_s}, QString()},
                   {{u"postAction:enter"_s, u"postActionInherited"_s, choice, QString(), off, u"isOn"_s}, QString()}};
    }
    void thePanesChoicesTellTheirGroupAndState()
    {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(QString, chips);
        QFETCH(QList<ChoiceLook>, looks);
        CompanionWorld world;
        // One application with settings of its own, which the Apps page opens.
        PerAppSettingsService perApp(world.settings, world.log);
        PostActionResolver postActions(world.settings, perApp);
        // A desktop in English and German: both are spoken, English first, each with its pin.
        SpokenLanguagesService languages(world.settings, [] { return QStringList{u"en"_s, u"de"_s}; });
        ServiceSlot<PerAppSettingsService>::set(&perApp);
        ServiceSlot<PostActionResolver>::set(&postActions);
        ServiceSlot<SpokenLanguagesService>::set(&languages);
        const auto unset = qScopeGuard([] {
            ServiceSlot<PerAppSettingsService>::set(nullptr);
            ServiceSlot<PostActionResolver>::set(nullptr);
            ServiceSlot<SpokenLanguagesService>::set(nullptr);
        });
        perApp.save(PerAppSettings::defaults(u"org.example.Notes"_s, u"Notes"_s));
        QQuickView view;
        const QString unshown = showPage(world, view, route, steps);
        QVERIFY2(unshown.isEmpty(), qPrintable(unshown));
        if (!chips.isEmpty()) {
            const QStringList starts = chips.split(u'|');
            QList<QQuickItem *> found;
            const std::function<void(QQuickItem *)> gather = [&](QQuickItem *item) {
                for (QQuickItem *child : item->childItems()) {
                    if (child->isVisible()
                        && std::any_of(starts.cbegin(), starts.cend(),
                                       [child](const QString &start) { return child->objectName().startsWith(start); }))
                        found << child;
                    gather(child);
                }
            };
            QVERIFY(drawnItem(view, route == u"apps"_s ? u"appEditor"_s : u"voicePane"_s));
            gather(view.contentItem());
            QVERIFY2(found.size() > 10, qPrintable(QString::number(found.size())));
            QSet<QString> groups;
            for (QQuickItem *chip : std::as_const(found)) {
                const QString said = misread(chip, u"radio button"_s, QString(), {u"checkable"_s}, u"selected"_s);
                QVERIFY2(said.isEmpty(), qPrintable(chip->objectName() + u": "_s + said));
                const QString title = rowTitle(chip);
                QVERIFY(!title.isEmpty());
                const QList<int> path = pathTo(chip);
                const QString group = OwnProcessOverTheBus::whileTheLoopAnswers([path] { return holderName(path); });
                QVERIFY2(group == title,
                         qPrintable(u"%1 is in \"%2\", not in \"%3\""_s.arg(chip->objectName(), group, title)));
                groups.insert(group);
            }
            // Each row of chips is a group of its own.
            QVERIFY2(groups.size() >= 4, qPrintable(QStringList(groups.cbegin(), groups.cend()).join(u", "_s)));
        }
        for (const auto &[look, holder] : looks) {
            const QString wrong = lookedAt(view, look);
            QVERIFY2(wrong.isEmpty(), qPrintable(look.target + u": "_s + wrong));
            if (!holder.isEmpty()) {
                const QList<int> path = pathTo(drawnItem(view, look.target));
                const QString group = OwnProcessOverTheBus::whileTheLoopAnswers([path] { return holderName(path); });
                QCOMPARE(group, holder);
            }
        }
    }

    // Every text a page, sheet or onboarding step draws is there for the reader: said by an
    // object of its own, or as (part of) the name or description of the control or row that
    // shows it, unless the view marks it as decoration.
    void everyTextDrawnIsHeard_data()
    {
        QTest::addColumn<QString>("route");
        // An onboarding step by its number, for the onboarding route; else -1.
        QTest::addColumn<int>("step");
        // Rows clicked in turn before looking, by object name.
        QTest::addColumn<QStringList>("steps");
        // What the view is given before it is read: a file the import sheet parses, by name, or
        // "try" for a test dictation of the Voice Lab's that has been heard and polished; empty
        // for none.
        QTest::addColumn<QString>("fixture");
        const QStringList importing{u"libraryMenu"_s, u"importItem"_s};
        QTest::newRow("dictionary") << u"dictionary"_s << -1 << QStringList() << QString();
        QTest::newRow("snippets") << u"snippets"_s << -1 << QStringList() << QString();
        QTest::newRow("dictionary import") << u"dictionary"_s << -1 << importing << QString();
        QTest::newRow("dictionary import summary") << u"dictionary"_s << -1 << importing << u"words.csv"_s;
        QTest::newRow("snippets import") << u"snippets"_s << -1 << importing << QString();
        QTest::newRow("word editor") << u"dictionary"_s << -1 << QStringList{u"addWord"_s} << QString();
        QTest::newRow("word editor editing")
            << u"dictionary"_s << -1 << QStringList{u"entryRow:acme"_s, u"editorAdvanced"_s} << QString();
        // Drawn in the window, as where no file-chooser portal runs, on a folder of two files.
        QTest::newRow("import file dialog")
            << u"dictionary"_s << -1 << QStringList{u"libraryMenu"_s, u"importItem"_s, u"chooseFile"_s} << QString();
        QTest::newRow("export file dialog")
            << u"dictionary"_s << -1 << QStringList{u"libraryMenu"_s, u"exportItem"_s} << QString();
        QTest::newRow("home") << u"home"_s << -1 << QStringList() << QString();
        QTest::newRow("snippet editor") << u"snippets"_s << -1 << QStringList{u"newSnippet"_s} << QString();
        QTest::newRow("commands") << u"commands"_s << -1 << QStringList() << QString();
        QTest::newRow("command editor") << u"commands"_s << -1 << QStringList{u"newCommand"_s} << QString();
        QTest::newRow("permission gate") << u"gate"_s << -1 << QStringList() << QString();
        QTest::newRow("permission gate opened") << u"gate"_s << -1 << QStringList{u"gateDisclosure"_s} << QString();
        QTest::newRow("forced update") << u"forced update"_s << -1 << QStringList() << QString();
        // The panes the sidebar leaves out, side by side in a window of their own.
        QTest::newRow("hidden panes") << u"hidden panes"_s << -1 << QStringList() << QString();
        QTest::newRow("smart typing") << u"smart typing"_s << -1 << QStringList() << QString();
        QTest::newRow("apps") << u"apps"_s << -1 << QStringList() << QString();
        for (const QString &pane :
             {u"activation"_s, u"voice"_s, u"polish"_s, u"afterPaste"_s, u"system"_s, u"account"_s, u"voiceLab"_s}) {
            QTest::addRow("settings %s", qPrintable(pane))
                << u"settings"_s << -1 << QStringList{u"settingsRow:"_s + pane} << QString();
        }
        // The sheets the settings panes open, by the pane and the row that opens each.
        const std::pair<const char *, QStringList> sheets[] = {
            {"hotkey sheet", {u"settingsRow:activation"_s, u"hotkeyRow"_s}},
            {"microphone sheet", {u"settingsRow:voice"_s, u"microphoneRow"_s}},
            {"spoken languages sheet", {u"settingsRow:voice"_s, u"languagesRow"_s}},
            {"voice reset", {u"settingsRow:voice"_s, u"resetRow"_s}},
            {"clear clipboard", {u"settingsRow:afterPaste"_s, u"clipboard:clear"_s}},
            {"interface language sheet", {u"settingsRow:system"_s, u"interfaceLanguageRow"_s}},
            {"sign out", {u"settingsRow:account"_s, u"signOutRow"_s}},
            {"delete account", {u"settingsRow:account"_s, u"deleteRow"_s}},
        };
        for (const auto &[name, rows] : sheets) {
            QTest::newRow(name) << u"settings"_s << -1 << rows << QString();
        }
        const QString voiceLab = u"settingsRow:voiceLab"_s;
        // What the Voice Lab's test dictation heard and polished, under its button.
        QTest::newRow("voice lab try") << u"settings"_s << -1 << QStringList{voiceLab} << u"try"_s;
        QTest::newRow("voice lab advanced")
            << u"settings"_s << -1 << QStringList{voiceLab, u"disclosure:Advanced"_s} << QString();
        QTest::newRow("voice lab wake word")
            << u"settings"_s << -1 << QStringList{voiceLab, u"segment:1"_s} << QString();
        QTest::newRow("voice enrolment") << u"settings"_s << -1 << QStringList{voiceLab, u"profileButton"_s}
                                         << QString();
        // Without a speaker model here the enrolment goes from its welcome to the review that says so.
        QTest::newRow("voice enrolment review")
            << u"settings"_s << -1 << QStringList{voiceLab, u"profileButton"_s, u"enrollment:start"_s} << QString();
        QTest::newRow("voice lab always on")
            << u"settings"_s << -1 << QStringList{voiceLab, u"segment:2"_s} << QString();
        // The sign-up step's picture pulses all the time: a window busy drawing it (a glow whose blur
        // was built anew each frame did that) answers the bus too late, and this walk fails.
        for (const OnboardingStep step : allOnboardingSteps)
            QTest::addRow("onboarding step %d", int(step))
                << u"onboarding"_s << int(step) << QStringList() << QString();
    }
    void everyTextDrawnIsHeard()
    {
        QFETCH(QString, route);
        QFETCH(int, step);
        QFETCH(QStringList, steps);
        QFETCH(QString, fixture);
        CompanionWorld world;
        const DialogFolder files(world);
        // The Voice Lab's test dictation runs a pipeline of its own against the loopback backend.
        const bool tryIt = fixture == u"try"_s;
        PipelineFixture lab;
        if (tryIt) {
            QVERIFY(lab.start());
            lab.appState.setRoute(AppRoute::settings);
            ServiceSlot<AppState>::set(&lab.appState);
            ServiceSlot<VoicePipeline>::set(lab.pipeline.get());
            ServiceSlot<PermissionWatcherService>::set(lab.permissions.get());
        }
        const auto unset = qScopeGuard([&world, tryIt] {
            if (!tryIt)
                return;
            ServiceSlot<VoicePipeline>::set(nullptr);
            ServiceSlot<PermissionWatcherService>::set(&world.watcher);
            ServiceSlot<AppState>::set(&world.appState);
        });
        // Two bodies stand in front of every page: the gate while the microphone is refused, and
        // the card of an update that must be installed.
        const bool gate = route == u"gate"_s;
        const bool forcedUpdate = route == u"forced update"_s;
        if (gate) {
            world.probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
            world.refreshPermissions();
        }
        world.updates.setBlocked(forcedUpdate);
        QQuickView view;
        QVERIFY(showWindow(world, view, gate || forcedUpdate ? u"home"_s : route, step));
        for (const QString &name : steps) {
            QQuickItem *control = nullptr;
            QTRY_VERIFY2((control = CompanionWorld::findItem(view.contentItem(), name)), qPrintable(name));
            QMetaObject::invokeMethod(control, "clicked");
        }
        if (tryIt) {
            QQuickItem *button = nullptr;
            QTRY_VERIFY((button = CompanionWorld::findItem(view.contentItem(), u"tryItButton"_s)));
            lab.answerTranscripts(u"lab words heard"_s);
            QMetaObject::invokeMethod(button, "clicked");
            QTRY_VERIFY(lab.recorder.isRecording());
            lab.ai.clock.advance(1000);
            QMetaObject::invokeMethod(button, "clicked");
            lab.ai.clock.advance(VoicePipeline::manualHandoffMs);
            QTRY_VERIFY_WITH_TIMEOUT(CompanionWorld::findItem(view.contentItem(), u"tryItResult"_s)->isVisible(),
                                     20000);
        } else if (!fixture.isEmpty()) {
            // A header, two rows ready and two the importer skips, each with its reason.
            const QTemporaryDir folder;
            const QString path = folder.filePath(fixture);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("term,replacement\nacme,ACME\nnolvar,Nolvar\nonly a term\n,empty term\n");
            file.close();
            QObject *sheet = nullptr;
            QTRY_VERIFY((sheet = findQuickObject(view.contentItem(), u"importSheet"_s)));
            auto *importer = sheet->property("importer").value<QObject *>();
            QVERIFY(importer);
            QVERIFY(QMetaObject::invokeMethod(importer, "readAndParse", Q_ARG(QUrl, QUrl::fromLocalFile(path))));
            QTRY_COMPARE(importer->property("stage").toString(), u"parsed"_s);
        }
        // Sheets and steps ease in, and a step's texts follow it.
        (void)SceneAtRest::wait(view, 2000);
        // A sheet hides the page behind it from the reader: only what the sheet shows is looked at.
        QQuickItem *shown = view.contentItem();
        for (QQuickItem *layer : view.contentItem()->childItems()) {
            const QList<QQuickItem *> above = layer->childItems();
            if (layer->inherits("QQuickOverlay")
                && std::any_of(above.cbegin(), above.cend(),
                               [](const QQuickItem *sheet) { return sheet->isVisible(); }))
                shown = layer;
        }
        if (forcedUpdate)
            shown = CompanionWorld::findItem(view.contentItem(), u"forceUpdateOverlay"_s);
        QVERIFY(shown);
        // A long page is read a screenful at a time, as a reader scrolls it.
        QQuickItem *scroll = longestScroll(shown);
        QStringList unheard;
        for (bool more = true; more;) {
            const QList<std::pair<QString, const QQuickItem *>> drawn = textsDrawn(shown);
            QVERIFY(drawn.size() > 3);
            const QStringList heard = OwnProcessOverTheBus::whileTheLoopAnswers([] { return heardOnTheBus(); });
            for (const auto &[text, item] : drawn) {
                const bool said = std::any_of(heard.cbegin(), heard.cend(), [&](const QString &name) {
                    return name.contains(text, Qt::CaseInsensitive);
                });
                if (!said)
                    unheard << u"\"%1\" (%2 in %3)"_s.arg(
                        text, item->objectName(), QString::fromLatin1(item->parentItem()->metaObject()->className()));
            }
            more = scroll && !scroll->property("atYEnd").toBool();
            if (more) {
                const qreal end = scroll->property("contentHeight").toReal() + scroll->property("originY").toReal()
                    - scroll->height();
                scroll->setProperty("contentY",
                                    std::min(end, scroll->property("contentY").toReal() + scroll->height() * 0.8));
                (void)SceneAtRest::wait(view, 1000);
            }
        }
        unheard.removeDuplicates();
        QVERIFY2(unheard.isEmpty(), qPrintable(u"never said: "_s + unheard.join(u", "_s)));
    }

    void eachControlActsAsAClickDoes_data()
    {
        QTest::addColumn<QString>("route");
        // The controls activated in turn, by object name; the last one's effect is looked at.
        QTest::addColumn<QStringList>("controls");
        // The item whose property shows the effect, the property, and the value it takes; "!"
        // for the opposite of what it held before the last activation.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::newRow("sidebar entry") << u"home"_s << QStringList{u"nav:commands"_s} << u"page:commands"_s
                                       << u"visible"_s << u"true"_s;
        QTest::newRow("primary button") << u"commands"_s << QStringList{u"newCommand"_s} << u"cancelButton"_s
                                        << u"visible"_s << u"true"_s;
        QTest::newRow("quiet button") << u"commands"_s << QStringList{u"newCommand"_s, u"cancelButton"_s}
                                      << u"editorLoader"_s << u"active"_s << u"false"_s;
        QTest::newRow("settings switch row")
            << u"settings"_s << QStringList{u"settingsRow:activation"_s, u"doublePressRow"_s} << u"doublePressRow"_s
            << u"isOn"_s << u"!"_s;
        // A button kept out of the Tab order, on the onboarding's second step.
        QTest::newRow("onboarding back") << u"onboarding"_s << QStringList{u"backButton"_s} << u"onboardingBody"_s
                                         << u"isFirstStep"_s << u"true"_s;
        QTest::newRow("dictionary row") << u"dictionary"_s << QStringList{u"entryRow:acme"_s} << u"editorTerm"_s
                                        << u"text"_s << u"acme"_s;
    }
    void eachControlActsAsAClickDoes()
    {
        QFETCH(QString, route);
        QFETCH(QStringList, controls);
        QFETCH(QString, item);
        QFETCH(QString, property);
        QFETCH(QString, value);
        CompanionWorld world;
        QQuickView view;
        QVERIFY(showWindow(world, view, route, int(OnboardingStep::language)));
        QVariant before;
        for (const QString &name : controls) {
            // Sheets live on the window's overlay, outside the root item; they ease in.
            QQuickItem *control = nullptr;
            const auto drawn = [&] {
                control = CompanionWorld::findItem(view.contentItem(), name);
                return control && control->isVisible() && control->opacity() > 0.99;
            };
            QTRY_VERIFY2(drawn(),
                         qPrintable(u"%1: %2 %3"_s.arg(name)
                                        .arg(control ? control->isVisible() : -1)
                                        .arg(control ? control->opacity() : -1)));
            if (name == controls.last()) {
                if (const QQuickItem *shown = CompanionWorld::findItem(view.contentItem(), item))
                    before = shown->property(qPrintable(property));
            }
            const QString outcome = activateOverTheBus(control);
            QVERIFY2(outcome.isEmpty(), qPrintable(name + u": "_s + outcome));
        }
        const auto effect = [&] {
            const QQuickItem *shown = CompanionWorld::findItem(view.contentItem(), item);
            if (!shown || !shown->isVisible())
                return QVariant();
            return shown->property(qPrintable(property));
        };
        if (value == u"!"_s) {
            QVERIFY2(before.isValid(), qPrintable(item + u"."_s + property));
            QTRY_COMPARE(effect(), QVariant(!before.toBool()));
        } else {
            QTRY_COMPARE(effect().toString(), value);
        }
    }
};

QTEST_MAIN(TestX11ScreenReaderActions)
#include "tst_x11_screen_reader_actions.moc"
