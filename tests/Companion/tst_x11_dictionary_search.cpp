// The dictionary's search field as a user types into it: the companion window on the run's X
// server, a word typed key by key through XTest with a pause after each key (long enough for the
// list to filter under the field), and after each pause the field read over the accessibility bus
// as a screen reader reads it: it still has the keyboard and holds every key typed so far.
#include "CompanionWorld.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContext.h"
#include "support/BuildTree.h"
#include "support/OwnProcessOverTheBus.h"
#include "support/Xdotool.h"

#include "DesignSystem/NolvarFonts.h"

#include "support/qml/Companion.h"
#include "support/qml/CompanionLibrary.h"
#include "support/qml/CompanionSettings.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/Onboarding.h"

#include <QQuickView>
#include <atspi/atspi.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
// What the accessibility bus says has the keyboard in this process.
struct FocusedText {
    // Stays false when nothing in the process reports focus; role and text are then empty. Text is
    // also empty when the focused object offers no text interface.
    bool found = false;
    QString role;
    QString text;
};

// Walks the tree depth first, parent before children, and stops at the first object that reports
// focus. The result is shared through `out`, so setting `found` ends the loops at every level of
// the recursion. Branches deeper than 64 levels are given up.
void readFocused(AtspiAccessible *object, FocusedText &out, int depth)
{
    if (out.found || depth > 64)
        return;
    // The state set comes with a reference of its own and may be null, hence the check before both
    // the query and the unref.
    AtspiStateSet *states = atspi_accessible_get_state_set(object);
    const bool focused = states && atspi_state_set_contains(states, ATSPI_STATE_FOCUSED);
    if (states)
        g_object_unref(states);
    if (focused) {
        out.found = true;
        gchar *role = atspi_accessible_get_role_name(object, nullptr);
        out.role = QString::fromUtf8(role);
        g_free(role);
        if (AtspiText *text = atspi_accessible_get_text_iface(object)) {
            // An end offset of -1 asks for the text up to its end.
            gchar *content = atspi_text_get_text(text, 0, -1, nullptr);
            out.text = QString::fromUtf8(content);
            g_free(content);
            g_object_unref(text);
        }
        return;
    }
    // A failed call gives -1, which the loop treats like an object without children.
    const int children = atspi_accessible_get_child_count(object, nullptr);
    for (int index = 0; index < children && !out.found; ++index) {
        AtspiAccessible *child = atspi_accessible_get_child_at_index(object, index, nullptr);
        if (!child)
            continue;
        readFocused(child, out, depth + 1);
        g_object_unref(child);
    }
}

// Looks through every application on the accessibility desktop for the one with this process id.
// When none matches or nothing in it has focus, the returned value keeps `found` false.
FocusedText focusedInProcess(qint64 pid)
{
    FocusedText out;
    AtspiAccessible *desktop = atspi_get_desktop(0);
    const int applications = atspi_accessible_get_child_count(desktop, nullptr);
    for (int index = 0; index < applications && !out.found; ++index) {
        AtspiAccessible *application = atspi_accessible_get_child_at_index(desktop, index, nullptr);
        if (!application)
            continue;
        if (atspi_accessible_get_process_id(application, nullptr) == guint(pid)) {
            // libatspi caches what it has read. Without this, a look after a later key could still
            // see the states and children of an earlier one.
            atspi_accessible_clear_cache(application);
            readFocused(application, out, 0);
        }
        g_object_unref(application);
    }
    g_object_unref(desktop);
    return out;
}

// The process asks about itself: the AT-SPI calls block until its own event loop replies, so that
// loop has to keep running during the walk.
FocusedText readOverTheBus()
{
    return OwnProcessOverTheBus::whileTheLoopAnswers([] { return focusedInProcess(::getpid()); });
}
}

class TestX11DictionarySearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Skipping here skips the whole class, as neither typing nor reading works without both
        // connections.
        if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no X display or session bus");
        NolvarFonts::registerBundled();
        OwnProcessOverTheBus::connect();
    }

    void aWordTypedWithPausesLandsWhole()
    {
        CompanionWorld world;
        // "gamma" and "gamut" share their first three letters, so "gam" matches both and only the
        // fourth key, making "gamm", tells them apart.
        for (const QString &term : {u"alpha"_s, u"beta"_s, u"gamma"_s, u"gamut"_s}) {
            world.store->mainContext().insert(
                std::make_shared<DictionaryEntry>(QUuid::createUuid(), term, term.toUpper(), world.clock.now(),
                                                  DictionaryEntry::Source::taught, std::nullopt, QString(), QString()));
        }
        QVERIFY(world.store->mainContext().save());
        world.appState.setRoute(AppRoute::dictionary);
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1200, 760);
        QVERIFY(CompanionWorld::load(view, BuildTree::path(NOLVAR_COMPANION_ROOT_QML)));
        QQuickItem *search = nullptr;
        QTRY_VERIFY((search = CompanionWorld::findItem(view.rootObject(), u"dictionarySearch"_s)));
        QQuickItem *input = CompanionWorld::findItem(search, u"searchInput"_s);
        QVERIFY(input);
        // The click point is computed from the item's size, so the layout must have given it a
        // width first.
        QTRY_VERIFY(input->isVisible() && input->width() > 0);

        // xdotool moves the pointer in screen coordinates, not in those of the window.
        const QPoint centre = input->mapToGlobal(QPointF(input->width() / 2, input->height() / 2)).toPoint();
        xdotool({u"mousemove"_s, QString::number(centre.x()), QString::number(centre.y()), u"click"_s, u"1"_s});
        // XTest keys go to whatever has the keyboard, so none may be sent before the click has
        // given the field focus.
        QTRY_VERIFY(input->hasActiveFocus());

        const QString word = u"gamma"_s;
        // `typed` counts the keys sent, this one included: at 3 the key is word.at(2), "m", and
        // the field must hold "gam".
        for (qsizetype typed = 1; typed <= word.size(); ++typed) {
            xdotool({u"key"_s, word.at(typed - 1)});
            // The pause a slow typist leaves, past the list's debounce.
            world.clock.advance(250);
            // Keeps the event loop running in real time, so that the key event can arrive from the
            // X server before the field is read.
            QTest::qWait(250);
            const FocusedText focused = readOverTheBus();
            const QString where = u"after \"%1\": %2 \"%3\""_s.arg(word.left(typed), focused.role, focused.text);
            QVERIFY2(focused.found, qPrintable(where));
            // Focus that has moved to something else, such as a row of the list, fails here with
            // its role in the message.
            QVERIFY2(focused.role == u"entry"_s || focused.role == u"text"_s, qPrintable(where));
            // Compares the whole text, so a lost, doubled or misplaced letter fails at the key
            // where it happens.
            QVERIFY2(focused.text == word.left(typed), qPrintable(where));
        }
        QTRY_VERIFY(CompanionWorld::findItem(view.rootObject(), u"entryRow:gamma"_s));
        // A row filtered out may be gone from the item tree or merely hidden; either passes.
        QVERIFY(!CompanionWorld::findItem(view.rootObject(), u"entryRow:gamut"_s)
                || !CompanionWorld::findItem(view.rootObject(), u"entryRow:gamut"_s)->isVisible());
    }
};

QTEST_MAIN(TestX11DictionarySearch)
#include "tst_x11_dictionary_search.moc"
