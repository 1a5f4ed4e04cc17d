// The companion window operated as a screen-reader user operates it: controls reached on the
// accessibility bus, named there as the reader speaks them, and activated with the action the bus
// offers (press, or toggle for a switch), never with the pointer or the keyboard. Each does what a click
// on it does: a sidebar entry opens its page, the primary and the quiet button of a sheet open and
// close it, a settings switch row flips its setting, the onboarding's Back goes back, a dictionary
// row opens its word.
#include "CompanionWorld.h"
#include "Core/OnboardingSettings.h"
#include "Core/OnboardingStep.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContext.h"
#include "support/BuildTree.h"
#include "support/OwnProcessOverTheBus.h"

#include "DesignSystem/NolvarFonts.h"

#include "support/qml/Companion.h"
#include "support/qml/CompanionLibrary.h"
#include "support/qml/CompanionSettings.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/Onboarding.h"

#include <QAccessible>
#include <QQuickView>
#include <atspi/atspi.h>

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

// Follows `path` on the bus from this process's application and runs the activation of what it
// reaches, which must be shown and named `name`; the empty string when it was done, else what
// went wrong.
QString activate(const QList<int> &path, const QString &name)
{
    QString outcome = u"no application of this process on the bus"_s;
    AtspiAccessible *desktop = atspi_get_desktop(0);
    const int applications = atspi_accessible_get_child_count(desktop, nullptr);
    for (int index = 0; index < applications; ++index) {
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
        const QString spoken = node ? takeText(atspi_accessible_get_name(node, nullptr)) : QString();
        const int action = node ? activation(node) : -1;
        if (!node || !showing(node) || spoken != name) {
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
        if (node)
            g_object_unref(node);
        break;
    }
    g_object_unref(desktop);
    return outcome;
}

QString activateOverTheBus(QQuickItem *item)
{
    const QList<int> path = pathTo(item);
    const QString name = QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name);
    if (name.isEmpty())
        return u"no name"_s;
    return OwnProcessOverTheBus::whileTheLoopTurns([path, name] { return activate(path, name); });
}
}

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
        world.store->mainContext().insert(
            std::make_shared<DictionaryEntry>(QUuid::createUuid(), u"acme"_s, u"ACME"_s, world.clock.now(),
                                              DictionaryEntry::Source::taught, std::nullopt, QString(), QString()));
        QVERIFY(world.store->mainContext().save());
        const bool onboarding = route == u"onboarding"_s;
        if (onboarding)
            world.settings.set(OnboardingSettings::onboardingCompleted, false);
        else
            world.appState.setRoute(*AppRoutes::fromRaw(route));
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1200, 760);
        QVERIFY(CompanionWorld::load(view, BuildTree::path(NOLVAR_COMPANION_ROOT_QML)));
        QQuickItem *page = nullptr;
        QTRY_VERIFY((
            page = CompanionWorld::findItem(view.rootObject(), onboarding ? u"onboardingBody"_s : u"page:"_s + route)));
        if (onboarding) {
            auto *steps = page->property("vm").value<QObject *>();
            QVERIFY(steps && steps->setProperty("currentStep", int(OnboardingStep::language)));
        }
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
