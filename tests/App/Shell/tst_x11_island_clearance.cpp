// The island and the companion window in one process, on a screen of the test's own size with a
// window manager: the island lies above every window, so the window's bottom controls keep clear
// of it. While it listens, the Voice Lab's Stop and the onboarding's Continue sit above the band
// its pill takes; while its answer card shows, the learn step's next button glides above the card,
// and the library's file dialog drawn in the window keeps its buttons above the card's
// satellites; and a real click where the island used to draw over each of them reaches it. Each of
// those screens is saved as a picture in English, German and Japanese.
#include "App/Shell/CompanionWindow.h"
#include "AppState/AppRoute.h"
#include "Companion/CompanionWorld.h"
#include "Companion/Library/LibrarySettings.h"
#include "Companion/Settings/SettingsPaneSettings.h"
#include "Companion/Shared/BottomClearance.h"
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/IslandFullscreenProbe.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandPanelController.h"
#include "Health/GlobalListenMode.h"
#include "Core/OnboardingStep.h"
#include "Platform/Workspace/X11Workspace.h"
#include "Platform/X11/X11Connection.h"
#include "support/PipelineFixture.h"
#include "support/Xdotool.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QRegion>
#include <QQuickWindow>
#include <QScreen>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include "support/qml/DynamicIsland.h"

using namespace Qt::StringLiterals;
using Kind = DictationPhase::Kind;
namespace Geometry = IslandPanelGeometry;

class TestX11IslandClearance : public QObject
{
    Q_OBJECT

    // One for the whole run: the island's views take the clock its service slot holds when they
    // are made, and keep it.
    std::unique_ptr<CompanionWorld> m_world;
    std::unique_ptr<X11Connection> m_x11;
    std::unique_ptr<X11Workspace> m_workspace;
    std::unique_ptr<IslandWorld> m_island;
    std::unique_ptr<IslandFullscreenProbe> m_fullscreen;
    std::unique_ptr<IslandPanelController> m_controller;

    static QString sizeTag()
    {
        const QSize size = QGuiApplication::primaryScreen()->size();
        return u"%1x%2"_s.arg(size.width()).arg(size.height());
    }

    void buildIsland()
    {
        m_island = std::make_unique<IslandWorld>();
        m_island->build();
        m_fullscreen = std::make_unique<IslandFullscreenProbe>(*m_workspace, m_island->clock, 0);
        m_controller = std::make_unique<IslandPanelController>(
            *m_island->store, m_island->appState, *m_fullscreen, m_island->settings, m_island->clock,
            m_island->eventLog, m_island->faults,
            IslandPanelController::Desktop{
                [] { return true; }, [] { return QPointF(QCursor::pos()); },
                [] {
                    const QScreen *screen = QGuiApplication::primaryScreen();
                    return QList<Geometry::Screen>{{QRectF(screen->geometry()), QRectF(screen->availableGeometry())}};
                },
                [] { return 0; }, [] { return false; }, [] { return u"Ctrl+Space"_s; }});
        m_controller->start();
        QVERIFY(m_controller->panel());
        QVERIFY(QTest::qWaitForWindowExposed(m_controller->panel()->window()));
    }

    // The window as the application wires it: its controls keep clear of what the island keeps.
    void follow(CompanionWindow &companion)
    {
        connect(m_controller.get(), &IslandPanelController::keptRectChanged, &companion,
                [this, &companion] { companion.keepClearOf(m_controller->keptRect()); });
        companion.keepClearOf(m_controller->keptRect());
    }

    static QQuickItem *find(QQuickWindow *window, const QString &name)
    {
        return CompanionWorld::findItem(window->contentItem(), name);
    }
    // The confirming button ("Open", "Export" or their translations) of the file dialog that `holder`
    // opened, drawn in `window`, shown and come to rest; null while there is none.
    static QQuickItem *drawnDialogsConfirm(QQuickWindow *window, const QObject *holder)
    {
        QString confirm;
        for (const QObject *dialog : holder->findChildren<QObject *>()) {
            if (dialog->inherits("QQuickFileDialog") && dialog->property("visible").toBool())
                confirm = dialog->property("acceptLabel").toString();
        }
        for (QObject *popup : window->findChildren<QObject *>(Qt::FindDirectChildrenOnly)) {
            if (!popup->inherits("QQuickFileDialogImpl") || !popup->property("opened").toBool())
                continue;
            auto *frame = popup->property("background").value<QQuickItem *>();
            return frame && !confirm.isEmpty() ? buttonReading(frame->parentItem(), confirm) : nullptr;
        }
        return nullptr;
    }
    static QQuickItem *buttonReading(QQuickItem *root, const QString &text)
    {
        if (root->inherits("QQuickAbstractButton") && root->isVisible() && root->property("text").toString() == text)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = buttonReading(child, text))
                return found;
        }
        return nullptr;
    }
    static QRectF onScreen(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
            .translated(QPointF(item->window()->geometry().topLeft()));
    }

    // Up on screen where the window manager put it.
    bool placed(CompanionWindow &companion)
    {
        companion.open();
        QQuickWindow *window = companion.window();
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        // The manager may move the window once more after mapping it.
        QRect last;
        return QTest::qWaitFor(
            [&] {
                m_x11->sync();
                QCoreApplication::processEvents();
                const bool still = window->geometry() == last;
                last = window->geometry();
                QTest::qWait(50);
                return still;
            },
            3000);
    }

    // `item` is shown, lies out of the island's way and inside the window.
    bool isClear(QQuickItem *item) const
    {
        const QRectF at = onScreen(item);
        return item->isVisible() && !at.intersects(m_controller->keptRect())
            && QRectF(item->window()->geometry()).contains(at);
    }
    // Settled so: a clearance that grows glides there.
    bool clearOfTheIsland(QQuickItem *item)
    {
        return QTest::qWaitFor([&] { return isClear(item); }, 3000);
    }

    // Scrolls the pane just far enough for `item` to show whole at the foot of its viewport, as
    // the user scrolls down to a button below.
    static void scrollUntilItShows(QQuickItem *item)
    {
        QQuickItem *scroll = find(item->window(), u"paneScroll"_s);
        auto *content = scroll ? scroll->property("contentItem").value<QQuickItem *>() : nullptr;
        if (!content)
            return;
        const double bottom = item->mapToItem(content, QPointF(0, item->height())).y();
        const double limit = std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height());
        scroll->setProperty("contentY", std::clamp(bottom + 8 - scroll->height(), 0.0, limit));
    }
    // Scrolled there once the pane has laid itself out.
    static bool scrolledToFoot(QQuickItem *item)
    {
        double last = -1;
        return QTest::qWaitFor(
            [&] {
                scrollUntilItShows(item);
                QCoreApplication::processEvents();
                const double at = onScreen(item).bottom();
                const bool still = at == last;
                last = at;
                return still;
            },
            3000);
    }
    // The onboarding's steps have stopped sliding: until then the step going out lies over the
    // one coming in.
    static bool stepsAtRest(QQuickWindow *window)
    {
        QQuickItem *area = find(window, u"stepArea"_s);
        return area && !area->childItems().isEmpty() && !area->childItems().constFirst()->property("busy").toBool();
    }

    // Where a click tells whether `item` is out from under the island: the middle of the largest
    // part of it the island draws over, or its centre where the island draws over none of it.
    QPoint target(QQuickItem *item) const
    {
        const QRect at = onScreen(item).toAlignedRect();
        const QQuickView *panel = m_controller->panel()->window();
        const QRegion covered = panel->mask().translated(panel->geometry().topLeft()).intersected(at);
        QRect largest;
        for (const QRect &part : covered) {
            if (part.width() * part.height() > largest.width() * largest.height())
                largest = part;
        }
        return largest.isEmpty() ? at.center() : largest.center();
    }
    // A real pointer click through the display server.
    void clickAt(QPoint at)
    {
        xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())});
        QVERIFY(QTest::qWaitFor([&] { return QCursor::pos() == at; }, 3000));
        xdotool({u"click"_s, u"1"_s});
    }
    static QString described(const QRectF &rect)
    {
        return u"%1,%2 %3x%4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }

    void shoot(const QString &what)
    {
        m_x11->sync();
        QTest::qWait(100);
        QGuiApplication::primaryScreen()->grabWindow(0).save(u"island-clear-%1-%2.png"_s.arg(what, sizeTag()));
    }

    void showListening() { m_island->setPhase(DictationPhase::listening(40, 0.6f)); }
    void showAnswerCard()
    {
        m_island->appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
        m_island->setPhase(DictationPhase::result(u"raw words"_s, QString()));
    }
    void restIsland()
    {
        m_island->appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        m_island->setPhase(DictationPhase::idle());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        NolvarFonts::registerBundled();
        m_world = std::make_unique<CompanionWorld>();
        m_x11 = std::make_unique<X11Connection>();
        QVERIFY(m_x11->isOpen());
        m_workspace = std::make_unique<X11Workspace>(*m_x11, u"app.nolvar.Nolvar"_s);
        buildIsland();
    }
    void cleanupTestCase()
    {
        m_controller.reset();
        m_island.reset();
        m_world.reset();
    }
    void cleanup()
    {
        restIsland();
        m_world->localization.selectLanguage(u"en"_s);
    }

    // A test dictation of the Voice Lab's own: its Stop stays where a click ends the capture.
    void theVoiceLabsStopIsClearOfTheListeningPill()
    {
        CompanionWorld &world = *m_world;
        PipelineFixture f;
        QVERIFY(f.start());
        world.settings.set(SettingsPaneSettings::selectedPane, u"voiceLab"_s);
        GlobalListenMode::setCurrent(world.settings, AlwaysListenMode::Keyboard);
        f.appState.setRoute(AppRoute::settings);
        ServiceSlot<AppState>::set(&f.appState);
        ServiceSlot<VoicePipeline>::set(f.pipeline.get());
        ServiceSlot<PermissionWatcherService>::set(f.permissions.get());
        const auto unset = qScopeGuard([&world] {
            ServiceSlot<VoicePipeline>::set(nullptr);
            ServiceSlot<PermissionWatcherService>::set(&world.watcher);
            ServiceSlot<AppState>::set(&world.appState);
        });
        CompanionWindow companion(world.localization);
        follow(companion);
        QVERIFY(placed(companion));
        QQuickItem *button = nullptr;
        QTRY_VERIFY((button = find(companion.window(), u"tryItButton"_s)));
        QVERIFY(scrolledToFoot(button));
        f.answerTranscripts(u"lab words"_s);
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        QTRY_VERIFY(f.recorder.isRecording());
        QTRY_COMPARE(button->property("text").toString(), u"Stop"_s);
        showListening();
        const bool clear = clearOfTheIsland(button);
        shoot(u"voice-lab-en"_s);

        clickAt(target(button));
        f.ai.clock.advance(VoicePipeline::manualHandoffMs);
        QTRY_VERIFY_WITH_TIMEOUT(!f.phase().is(Kind::listening), 5000);
        QVERIFY(clear);

        for (const QString &language : {u"de"_s, u"ja"_s}) {
            world.localization.selectLanguage(language);
            QQuickItem *shown = nullptr;
            QTRY_VERIFY((shown = find(companion.window(), u"tryItButton"_s)) && shown != button);
            QVERIFY(scrolledToFoot(shown));
            QVERIFY(clearOfTheIsland(shown));
            shoot(u"voice-lab-"_s + language);
            button = shown;
        }

        // Moved up, the window keeps only what the island still covers of it: all of its height
        // where it clears the island.
        QQuickWindow *window = companion.window();
        const double before = BottomClearance::of(*window);
        const int above = int(m_controller->keptRect().top()) - window->height() - 10;
        window->setY(std::max(0, above));
        QTRY_VERIFY(BottomClearance::of(*window) < before);
        QTRY_COMPARE(BottomClearance::of(*window),
                     BottomClearance::coveredHeight(window->geometry(), m_controller->keptRect()));
        if (above >= 0)
            QCOMPARE(BottomClearance::of(*window), 0.0);
        QQuickItem *content = find(window, u"nonOnboardingContent"_s);
        QTRY_COMPARE(content->height(), window->height() - BottomClearance::of(*window));
    }

    // The onboarding's primary button beside the listening island, whose left satellite lay over
    // the end of Continue, and on the learn step under the answer card, which is taller, and its
    // satellites, which lay over the end of the next button.
    void theOnboardingsButtonIsClearOfTheIsland_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("island");
        QTest::newRow("continue, listening") << int(OnboardingStep::mode) << u"listening"_s;
        QTest::newRow("next mode, answer card") << int(OnboardingStep::learn) << u"card"_s;
    }
    void theOnboardingsButtonIsClearOfTheIsland()
    {
        QFETCH(int, step);
        QFETCH(QString, island);
        CompanionWorld &world = *m_world;
        world.settings.set(CompanionSettings::onboardingCompleted, false);
        const auto completed = qScopeGuard(
            [&world] { world.settings.set(CompanionSettings::onboardingCompleted, true); });
        CompanionWindow companion(world.localization);
        follow(companion);
        QVERIFY(placed(companion));
        QQuickItem *flow = nullptr;
        QTRY_VERIFY((flow = find(companion.window(), u"onboarding"_s)));
        QObject *vm = nullptr;
        QTRY_VERIFY((vm = flow->property("item").value<QObject *>()) && vm->property("vm").value<QObject *>());
        vm = vm->property("vm").value<QObject *>();
        // The first lesson done: the learn step offers the next.
        vm->setProperty("learnCompletedLessonIDs", QStringList{u"trackpad"_s});
        vm->setProperty("currentStep", step);

        const bool learn = step == int(OnboardingStep::learn);
        const QString stepName = learn ? u"learn"_s : u"mode"_s;
        // The step going out may still fade while the new one comes in.
        const auto primary = [&]() -> QQuickItem * {
            QQuickItem *shown = find(companion.window(), u"step:"_s + stepName);
            return shown ? CompanionWorld::findItem(shown, u"primaryAction"_s) : nullptr;
        };
        QQuickItem *button = nullptr;
        QTRY_VERIFY((button = primary()) && button->isVisible());
        QTRY_VERIFY(stepsAtRest(companion.window()));
        QTRY_VERIFY2(button->property("enabled").toBool(), qPrintable(button->property("text").toString()));
        if (island == u"card"_s)
            showAnswerCard();
        else
            showListening();
        bool clear = clearOfTheIsland(button);
        QString where = u"%1 at %2, the island at %3"_s.arg(
            button->property("text").toString(), described(onScreen(button)), described(m_controller->keptRect()));
        if (learn)
            QCOMPARE(button->property("text").toString(), u"Next mode"_s);
        shoot(u"onboarding-%1-en"_s.arg(stepName));

        // In the other languages first: the click moves the flow on.
        for (const QString &language : {u"de"_s, u"ja"_s, u"en"_s}) {
            world.localization.selectLanguage(language);
            QTRY_VERIFY(stepsAtRest(companion.window()));
            QTRY_VERIFY((button = primary()) && button->isVisible() && button->window());
            if (!clearOfTheIsland(button) && clear) {
                clear = false;
                where = language + u": "_s + described(onScreen(button));
            }
            if (language != u"en"_s)
                shoot(u"onboarding-%1-%2"_s.arg(stepName, language));
        }

        QSignalSpy triggered(button, SIGNAL(triggered()));
        clickAt(target(button));
        QTRY_COMPARE(triggered.size(), 1);
        QVERIFY2(clear, qPrintable(where));
    }

    // The sheets over the signed-in window, each opened on its page with the island listening or
    // showing an answer: the button at the foot of each lies wholly above the band the island
    // keeps, and where the sheet's own answer closes it, a real click where the island used to draw
    // over it does, and the island hears nothing of it. The import's file dialog is drawn in the
    // window (no file-chooser portal runs here), its Open where the answer's "again" satellite lay:
    // its click opens the file. (The export's dialog is placed by the same code.)
    void theSheetsFootButtonsAreClearOfTheIsland_data()
    {
        // The page, written "settings/<pane>" for a settings pane.
        QTest::addColumn<QString>("route");
        // A property of the page set to true first, to bring up the holder; empty for none.
        QTest::addColumn<QString>("prepare");
        // What opens the sheet: a property of the page set to a value, or a function called with it,
        // of the page or of the object of the page named `holder`.
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QVariant>("value");
        // By object name, or "fileDialog" for the drawn file dialog's Open.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("closes");
        // "listening", or "answer" for the answer card with its satellites.
        QTest::addColumn<QString>("island");
        const QString listening = u"listening"_s;
        QTest::newRow("snippet editor") << u"snippets"_s << QString() << QString() << u"editing"_s
                                        << QVariant(u"create"_s) << u"editorSave"_s << false << listening;
        QTest::newRow("word editor") << u"dictionary"_s << QString() << QString() << u"editing"_s
                                     << QVariant(u"create"_s) << u"editorSave"_s << false << listening;
        QTest::newRow("snippet import") << u"snippets"_s << QString() << QString() << u"importPresented"_s
                                        << QVariant(true) << u"filePicker"_s << false << listening;
        QTest::newRow("command creator") << u"commands"_s << QString() << QString() << u"openEditor()"_s
                                         << QVariant(QString()) << u"cancelButton"_s << true << listening;
        QTest::newRow("app picker") << u"apps"_s << QString() << u"appPickerSheet"_s << u"open()"_s << QVariant()
                                    << u"pickerList"_s << false << listening;
        QTest::newRow("voice enrolment") << u"settings/voiceLab"_s << QString() << u"enrollmentSheet"_s << u"open()"_s
                                         << QVariant() << u"enrollmentCancel"_s << true << listening;
        QTest::newRow("clipboard question")
            << u"settings/afterPaste"_s << QString() << u"clearClipboardConfirm"_s << u"open()"_s << QVariant()
            << u"clearClipboardCancel"_s << true << listening;
        QTest::newRow("import file dialog, answer")
            << u"dictionary"_s << u"importPresented"_s << u"importSheet"_s << u"pickFile()"_s << QVariant()
            << u"fileDialog"_s << true << u"answer"_s;
    }
    void theSheetsFootButtonsAreClearOfTheIsland()
    {
        QFETCH(QString, route);
        QFETCH(QString, prepare);
        QFETCH(QString, holder);
        QFETCH(QString, opener);
        QFETCH(QVariant, value);
        QFETCH(QString, button);
        QFETCH(bool, closes);
        QFETCH(QString, island);
        CompanionWorld &world = *m_world;
        const QString pane = route.section(u'/', 1);
        route = route.section(u'/', 0, 0);
        if (!pane.isEmpty())
            world.settings.set(SettingsPaneSettings::selectedPane, pane);
        world.appState.setRoute(*AppRoutes::fromRaw(route));
        const auto home = qScopeGuard([&world] { world.appState.setRoute(AppRoute::home); });
        if (island == u"answer"_s)
            showAnswerCard();
        else
            showListening();
        // Whatever the island would do for a click it took.
        int heard = 0;
        IslandStore &store = *m_island->store;
        store.onRetryDictationRequested = [&heard] { ++heard; };
        store.onDismissResultRequested = [&heard] { ++heard; };
        const auto deaf = qScopeGuard([&store] {
            store.onRetryDictationRequested = [] {};
            store.onDismissResultRequested = [] {};
        });
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',');
        // A window of its own in each language, opened in it: a switch rebuilds the page and
        // drops the sheet.
        for (const QString &language : {u"de"_s, u"en"_s}) {
            world.localization.selectLanguage(language);
            // Where the file dialog opens: a file to open.
            QTemporaryDir files;
            QVERIFY(files.isValid());
            QFile words(files.filePath(u"words.csv"_s));
            QVERIFY(words.open(QIODevice::WriteOnly) && words.write("term,replacement\nacme,ACME\n") > 0);
            words.close();
            world.settings.set(LibrarySettings::lastFileFolder, files.path());
            CompanionWindow companion(world.localization);
            follow(companion);
            QVERIFY(placed(companion));
            QObject *page = nullptr;
            QTRY_VERIFY((page = find(companion.window(), u"page:"_s + route))
                        && (page = page->property("item").value<QObject *>()));
            if (!prepare.isEmpty())
                QVERIFY(page->setProperty(qPrintable(prepare), true));
            QObject *opens = page;
            if (!holder.isEmpty())
                QTRY_VERIFY2((opens = page->findChild<QObject *>(holder)), qPrintable(holder));
            if (!opener.endsWith(u"()"_s))
                QVERIFY(opens->setProperty(qPrintable(opener), value));
            else if (value.isValid())
                QVERIFY(QMetaObject::invokeMethod(opens, qPrintable(opener.chopped(2)), Q_ARG(QVariant, value)));
            else
                QVERIFY(QMetaObject::invokeMethod(opens, qPrintable(opener.chopped(2))));
            const bool fileDialog = button == u"fileDialog"_s;
            QQuickItem *shown = nullptr;
            QTRY_VERIFY(
                (shown = fileDialog ? drawnDialogsConfirm(companion.window(), opens) : find(companion.window(), button))
                && shown->isVisible());
            // The sheet eases in: it is measured where it comes to rest.
            const bool clear = clearOfTheIsland(shown);
            shoot(u"sheet-%1-%2"_s.arg(tag, language));
            const QString where = u"%1: %2 at %3, the island at %4"_s.arg(language, button, described(onScreen(shown)),
                                                                          described(m_controller->keptRect()));
            QVERIFY2(clear, qPrintable(where));
            // The file to open picked in the dialog's list first, by a click as a user picks it.
            if (fileDialog) {
                QQuickItem *file = nullptr;
                QTRY_VERIFY(
                    (file = CompanionWorld::findItem(shown->window()->contentItem(), u"fileDialogDelegate0"_s)));
                clickAt(onScreen(file).center().toPoint());
                QTRY_VERIFY(shown->isEnabled());
            }
            if (closes) {
                QPointer<QQuickItem> answer(shown);
                clickAt(target(shown));
                QTRY_VERIFY(!answer || !answer->isVisible());
            }
            if (fileDialog) {
                auto *importer = opens->property("importer").value<QObject *>();
                QVERIFY(importer);
                QTRY_COMPARE(importer->property("stage").toString(), u"parsed"_s);
                QCOMPARE(importer->property("filename").toString(), u"words.csv"_s);
            }
            QCOMPARE(heard, 0);
            QVERIFY2(store.state().is(island == u"answer"_s ? IslandState::Kind::answer : IslandState::Kind::listening),
                     qPrintable(store.state().transitionKey()));
        }
    }
};

QTEST_MAIN(TestX11IslandClearance)
#include "tst_x11_island_clearance.moc"
