// The home, insights and commands pages in the companion window, loaded from the real modules:
// seeded dictations listed by day with a working copy button, the insights figures and heatmap,
// and a macro made, shown and deleted through the editor sheet; the empty states of a fresh
// store. Each page is grabbed to a PNG. A QML warning fails the test.
#include "CompanionWorld.h"
#include "support/BuildTree.h"

#include "Companion/Commands/CommandEditorModel.h"
#include "DesignSystem/NolvarFonts.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContext.h"
#include "VoiceCommands/VoiceCommandStore.h"
#include "support/DeliveryFixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>
#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/Companion.h"

using namespace Qt::StringLiterals;

namespace
{
// The window's world with the pages' own services: the paste service and the command store.
struct PagesWorld : CompanionWorld {
    PagesWorld()
    {
        ServiceSlot<PasteService>::set(&delivery.paste);
        ServiceSlot<VoiceCommandStore>::set(&commands);
    }
    ~PagesWorld()
    {
        ServiceSlot<PasteService>::set(nullptr);
        ServiceSlot<VoiceCommandStore>::set(nullptr);
    }
    PagesWorld(const PagesWorld &) = delete;
    PagesWorld &operator=(const PagesWorld &) = delete;

    DeliveryFixture delivery;
    RecordingFaultReporter faults;
    VoiceCommandStore commands{settings, clock, log, faults};
};

struct Window {
    QQuickView view;

    bool load()
    {
        view.engine()->addImportPath(u"qrc:/"_s);
        view.setSource(QUrl::fromLocalFile(BuildTree::path(NOLVAR_COMPANION_ROOT_QML)));
        if (view.status() != QQuickView::Ready)
            return false;
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }
    [[nodiscard]] QQuickItem *find(const QString &name, QQuickItem *under = nullptr) const
    {
        // Sheets live on the window's overlay, beside the root item.
        return CompanionWorld::findItem(under ? under : view.contentItem(), name);
    }
    [[nodiscard]] bool shows(const QString &name, QQuickItem *under = nullptr) const
    {
        const auto *item = find(name, under);
        return item && item->isVisible();
    }
    [[nodiscard]] QString text(const QString &name, QQuickItem *under = nullptr) const
    {
        const auto *item = find(name, under);
        return item ? item->property("text").toString() : QString();
    }
    void grab(const QString &page)
    {
        view.grabWindow().save(u"companion-page-%1-%2.png"_s.arg(page, QGuiApplication::platformName()));
    }
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    }
    // Every item under `root` whose name is `name`.
    static QList<QQuickItem *> all(QQuickItem *root, const QString &name)
    {
        QList<QQuickItem *> found;
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == name)
                found << child;
            found << all(child, name);
        }
        return found;
    }
};

// How a seeded dictation ended.
enum class Ending { delivered, quitBeforeIt, leftOnClipboard };

// A dictation that was not delivered adds no day usage.
void seed(PagesWorld &world, int minutesAgo, const QString &text, const QString &host,
          Ending ending = Ending::delivered)
{
    const QDateTime at = world.clock.now().addSecs(-60 * minutesAgo);
    auto record = std::make_shared<KeyboardDictation>(QUuid::createUuid(), text, text, host, u"formal"_s, QString(), at,
                                                      text.isEmpty() ? 0 : 40, 30.0);
    const bool delivered = ending == Ending::delivered;
    record->setDelivered(delivered);
    record->setLeftOnClipboard(ending == Ending::leftOnClipboard);
    world.store->mainContext().insert(record);
    if (delivered)
        KeyboardUsageDay::upsertUsage(world.store->mainContext(), at, 40, 30.0, UserCalendar::current());
}
}

class TestCompanionPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        NolvarFonts::registerBundled();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init() { QTest::failOnWarning(QRegularExpression(u"\\.qml:\\d+"_s)); }

    void pagesWithRecords()
    {
        PagesWorld world;
        world.clock.setNow(QDateTime::currentDateTime());
        seed(world, 2, u"An earlier one."_s, u"org.gnome.TextEditor"_s);
        seed(world, 1, u"The newest one."_s, u"org.example.AnApplicationWithAVeryLongName"_s);
        QVERIFY(world.store->mainContext().save());
        Window window;
        QVERIFY(window.load());

        QTRY_VERIFY(window.shows(u"page:home"_s));
        QVERIFY(window.text(u"greeting"_s) == u"Hey there."_s);
        QTRY_COMPARE(Window::all(window.view.rootObject(), u"dictationRow"_s).size(), 2);
        QVERIFY(!window.shows(u"emptyDictations"_s));
        const QList<QQuickItem *> headings = Window::all(window.view.rootObject(), u"dayHeading"_s);
        QCOMPARE(headings.size(), 2);
        QVERIFY(headings.at(0)->isVisible());
        QCOMPARE(headings.at(0)->property("text").toString(), u"Today"_s);
        QVERIFY(!headings.at(1)->isVisible());
        QCOMPARE(window.text(u"stateLabel"_s), u"READY"_s);
        QVERIFY(!window.shows(u"levelMeter"_s));
        // A long source name stays in its column on one line and ends in an ellipsis.
        const QList<QQuickItem *> sources = Window::all(window.view.rootObject(), u"source"_s);
        const auto longSource = std::find_if(sources.cbegin(), sources.cend(), [](const QQuickItem *source) {
            return source->property("name").toString().startsWith(u"AnApplication"_s);
        });
        QVERIFY(longSource != sources.cend());
        QVERIFY((*longSource)->width() <= 80);
        QVERIFY(window.find(u"sourceName"_s, *longSource)->property("truncated").toBool());
        window.grab(u"home"_s);
        window.click(Window::all(window.view.rootObject(), u"copyButton"_s).at(0));
        QCOMPARE(world.delivery.pasteboard.text(), std::optional(u"The newest one."_s));

        // Another session's listening shows on the card with its meter.
        world.appState.setDictationPhase(DictationPhase::listening(1.0, 0.5f));
        QCOMPARE(window.text(u"stateLabel"_s), u"LISTENING"_s);
        QVERIFY(window.shows(u"levelMeter"_s));
        QTRY_COMPARE(window.find(u"levelFill"_s)->width(), 70.0);
        world.appState.setDictationPhase(DictationPhase::idle());

        world.appState.setRoute(AppRoute::insights);
        QTRY_VERIFY(window.shows(u"page:insights"_s));
        QVERIFY(!window.shows(u"emptyInsights"_s));
        QCOMPARE(window.find(u"kpiWords"_s)->property("value").toString(), u"80"_s);
        QCOMPARE(window.find(u"kpiSessions"_s)->property("label").toString(), u"sessions"_s);
        QCOMPARE(window.find(u"heatCells"_s)->childItems().size(), 31); // thirty cells and the repeater
        window.grab(u"insights"_s);

        world.appState.setRoute(AppRoute::commands);
        QTRY_VERIFY(window.shows(u"page:commands"_s));
        QCOMPARE(window.text(u"counts"_s), u"35 built-in \u00B7 0 custom"_s);
        QVERIFY(window.shows(u"emptyMacros"_s));
        window.click(window.find(u"newCommand"_s));
        QTRY_VERIFY(window.shows(u"commandSheet"_s));
        // Escape closes the editor as Cancel does.
        QTest::keyClick(&window.view, Qt::Key_Escape);
        QTRY_VERIFY(!window.find(u"commandSheet"_s));
        window.click(window.find(u"newCommand"_s));
        QTRY_VERIFY(window.shows(u"commandSheet"_s));
        QCOMPARE(window.text(u"sheetHeading"_s), u"New Command"_s);
        QCOMPARE(window.text(u"preview"_s), u"Ctrl+Shift+5, Return"_s);
        auto *editor = window.find(u"editorLoader"_s)
                           ->property("item")
                           .value<QObject *>()
                           ->property("model")
                           .value<CommandEditorModel *>();
        QVERIFY(editor);
        editor->setFields(u"Shot"_s, u"shot"_s, u"cmd+"_s);
        window.click(window.find(u"saveButton"_s));
        QVERIFY(window.shows(u"commandSheet"_s));
        QCOMPARE(window.text(u"error"_s), u"No key found in “cmd+”."_s);
        window.grab(u"commands-editor"_s);
        editor->setFields(u"Shot"_s, u"shot"_s, u"cmd+shift+4"_s);
        window.click(window.find(u"saveButton"_s));
        QTRY_VERIFY(!window.find(u"commandSheet"_s));
        QCOMPARE(world.commands.customCommands().size(), 1);
        QCOMPARE(window.text(u"counts"_s), u"35 built-in \u00B7 1 custom"_s);
        QVERIFY(!window.shows(u"emptyMacros"_s));
        const QString row = u"custom:"_s + world.commands.customCommands().constFirst().id.toString(QUuid::WithoutBraces);
        QVERIFY(window.shows(row));
        window.grab(u"commands"_s);
        // The macros are at the bottom of the page.
        QQuickItem *scroll = window.find(u"pageScroll"_s, window.find(u"page:commands"_s));
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        // One press only asks.
        window.click(window.find(u"deleteButton"_s, window.find(row)));
        QCOMPARE(world.commands.customCommands().size(), 1);
        window.click(window.find(u"deleteButton"_s, window.find(row)));
        QTRY_VERIFY(window.shows(u"emptyMacros"_s));
        QVERIFY(world.commands.customCommands().isEmpty());
    }

    // Rows the application quit before finishing say so: under their text, or in its place with
    // nothing to copy when the transcript never came; a row whose paste was refused says its text
    // went to the clipboard. The rail and the insights count only what was delivered.
    void undeliveredRowsSayWhy_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x640") << QSize(1024, 640);
        QTest::newRow("1600x900") << QSize(1600, 900);
    }
    void undeliveredRowsSayWhy()
    {
        QFETCH(QSize, size);
        PagesWorld world;
        world.clock.setNow(QDateTime::currentDateTime());
        seed(world, 4, u"Delivered as usual."_s, u"org.gnome.TextEditor"_s);
        seed(world, 3, u"Send the agenda to the whole team before noon."_s, u"org.gnome.TextEditor"_s,
             Ending::leftOnClipboard);
        seed(world, 2, u"Book the room for Thursday."_s, u"org.gnome.TextEditor"_s, Ending::quitBeforeIt);
        seed(world, 1, QString(), u"org.gnome.TextEditor"_s, Ending::quitBeforeIt);
        QVERIFY(world.store->mainContext().save());
        Window window;
        window.view.setResizeMode(QQuickView::SizeRootObjectToView);
        window.view.resize(size);
        QVERIFY(window.load());

        QTRY_VERIFY(window.shows(u"page:home"_s));
        QTRY_COMPARE(Window::all(window.view.rootObject(), u"dictationRow"_s).size(), 4);
        const QString quit = u"Not delivered: Nolvar quit before this dictation was finished"_s;
        const QString clipboard = u"Not delivered: the text was left in the clipboard to paste by hand"_s;
        const QList<QQuickItem *> rows = Window::all(window.view.rootObject(), u"dictationRow"_s);
        // Newest first: the one with no text, the text on its way, the one left on the clipboard,
        // the delivered one.
        const QList<std::tuple<bool, QString, bool>> expected{
            {false, quit, false}, {true, quit, true}, {true, clipboard, true}, {true, QString(), true}};
        for (int i = 0; i < rows.size(); ++i) {
            const auto [text, why, copy] = expected.at(i);
            QCOMPARE(window.shows(u"polishedText"_s, rows.at(i)), text);
            QCOMPARE(window.shows(u"undeliveredText"_s, rows.at(i)), !why.isEmpty());
            QCOMPARE(window.shows(u"copyButton"_s, rows.at(i)), copy);
            if (!why.isEmpty())
                QCOMPARE(window.text(u"undeliveredText"_s, rows.at(i)), why);
        }
        QQuickItem *scroll = window.find(u"pageScroll"_s, window.find(u"page:home"_s));
        scroll->setProperty("contentY", std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height()));
        window.grab(u"home-undelivered-%1x%2"_s.arg(size.width()).arg(size.height()));
        // The rail's pace is the delivered dictation's alone (40 words in 30 seconds).
        QCOMPARE(window.find(u"wpm"_s)->property("value").toString(), u"80"_s);

        world.appState.setRoute(AppRoute::insights);
        QTRY_VERIFY(window.shows(u"page:insights"_s));
        QCOMPARE(window.find(u"kpiWords"_s)->property("value").toString(), u"40"_s);
    }

    void emptyStates()
    {
        PagesWorld world;
        Window window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"emptyDictations"_s));
        QVERIFY(window.find(u"emptyDictations"_s)->property("bodyCopy").toString().startsWith(u"Hold Ctrl+Space anywhere"_s));
        world.appState.setRoute(AppRoute::insights);
        QTRY_VERIFY(window.shows(u"emptyInsights"_s));
        QVERIFY(!window.shows(u"kpiRow"_s));
        window.grab(u"insights-empty"_s);
    }
};

QTEST_MAIN(TestCompanionPages)
#include "tst_companion_pages.moc"
