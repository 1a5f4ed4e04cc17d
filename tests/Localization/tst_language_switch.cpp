// Choosing another interface language relabels every surface at once, without a restart: after the
// switch the tray menu, a companion page, the island and the heads-up display each show the
// catalogue's texts, and none of them still shows an English text the catalogue translates.
#include "App/Shell/CompanionWindow.h"
#include "Companion/CompanionWorld.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Dictation/Overlays/GeekHUDController.h"
#include "Dictation/Overlays/GeekHUDModel.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandViewModel.h"
#include "../App/Menu/MenuRig.h"
#include "support/MapTranslator.h"
#include "support/RecordingLoggedEventReporter.h"
#include "support/ScriptedContinuousCoordinator.h"
#include "support/ScriptedProcessMetricsProbe.h"
#include "support/ShownTexts.h"
#include "support/TranslationCatalogue.h"
#include "Localization/EnglishLeft.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QMenu>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>

#include <algorithm>

// The companion window links the design system and the shared views itself.
#include "support/qml/DictationOverlays.h"
#include "support/qml/DynamicIsland.h"

using namespace Qt::StringLiterals;

namespace
{
// The heads-up display of a desktop with one screen and no pointer pressed.
struct HUDWorld {
    explicit HUDWorld(SettingsStore &settings)
        : store(ModelContainer::openInMemory())
        , debugLog(*store, clock, settings, nullptr, crash)
    {
        auto model = std::make_unique<GeekHUDModel>(
            appState, continuous, modes, settings, metrics, debugLog, clock, log,
            GeekHUDModel::Actions{[] { return QString(); }, nullptr, nullptr, [] { return 0; }, [] {},
                                  [] { return qint64(0); }, [] { return true; }, [] { return GeekHUDVoiceReadings(); },
                                  [] { return u"Built-in Audio"_s; }, std::nullopt, [] { return true; }});
        hud = std::make_unique<GeekHUDController>(
            std::move(model), settings, clock, log, faults,
            GeekHUDController::Desktop{
                [] { return std::optional<QRect>(QGuiApplication::primaryScreen()->geometry()); },
                [] { return QList<QRect>{QGuiApplication::primaryScreen()->availableGeometry()}; },
                [] { return false; }, [](QWindow *) {}});
    }

    ManualClock clock;
    RecordingEventLog log;
    RecordingFaultReporter faults;
    RecordingLoggedEventReporter crash;
    std::unique_ptr<ModelContainer> store;
    DebugLogService debugLog;
    AppState appState;
    ScriptedContinuousCoordinator continuous;
    ScriptedListeningModes modes;
    ScriptedProcessMetricsProbe metrics;
    std::unique_ptr<GeekHUDController> hud;
};

// The names of the views in a folder of the sources, which are their texts' contexts.
QStringList viewNames(const QString &folder)
{
    QStringList names;
    QDirIterator files(BuildTree::path(NOLVAR_SOURCE_FOLDER) + u'/' + folder, {u"*.qml"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        names << QFileInfo(files.next()).completeBaseName();
    return names;
}

}

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A view's own texts are looked up under its file's name, a model's under its class's: a
    // surface's views are read apart (`views`, their folder) from the texts its models work out.
    void everySurfaceFollowsAtOnce_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("views");
        QTest::newRow("tray menu") << u"tray menu"_s << QString();
        QTest::newRow("companion window") << u"companion window"_s << QString();
        QTest::newRow("island, hovered") << u"island, hovered"_s << QString();
        QTest::newRow("island, its store's chips") << u"island, listening"_s << QString();
        QTest::newRow("heads-up display, its views") << u"heads-up display"_s << u"Dictation/Overlays"_s;
    }
    void everySurfaceFollowsAtOnce()
    {
        QFETCH(QString, surface);
        QFETCH(QString, views);
        const TranslationCatalogue::Catalogue catalogue = TranslationCatalogue::read(
            BuildTree::path(NOLVAR_CATALOGUE_FOLDER) + u"/nolvar_ru.ts"_s);
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        const QStringList contexts = views.isEmpty() ? QStringList() : viewNames(views);
        const TranslationCatalogue::EnglishTexts english(
            catalogue, [&](const QString &context) { return views.isEmpty() || contexts.contains(context); });

        CompanionWorld world;
        MenuRig tray;
        // One controller for the whole interface, as in the application.
        ServiceSlot<LocalizationController>::set(&tray.localization);
        world.appState.setRoute(AppRoute::dictionary);
        CompanionWindow companion(tray.localization);
        companion.open();
        QQuickWindow *page = companion.window();
        QVERIFY(page);
        QTRY_VERIFY(CompanionWorld::findItem(page->contentItem(), u"page:dictionary"_s));

        // The island's own views speak while it is hovered; its chips are labelled while it listens.
        IslandWorld island;
        island.build();
        const bool listening = surface == u"island, listening"_s;
        if (listening) {
            island.setPhase(DictationPhase::listening(1.0, 0.5));
        } else if (surface == u"island, hovered"_s) {
            // The hovered pill: its mode chips and what its views draw around them.
            island.setPhase(DictationPhase::idle());
            island.store->hoverEnter();
            island.advance(IslandStore::hoverEnterMs);
            island.settle();
        }
        IslandViewModel islandModel(*island.store);
        IslandPanel islandPanel(islandModel, island.clock, false);
        QVERIFY2(islandPanel.isReady(), qPrintable(islandPanel.errors()));
        islandPanel.show();

        HUDWorld hud(world.settings);
        hud.hud->start();
        QVERIFY(hud.hud->isShowing());
        QVERIFY(QTest::qWaitForWindowExposed(hud.hud->window()));

        const std::function<QStringList()> texts = [&]() -> QStringList {
            if (surface == u"tray menu"_s)
                return ShownTexts::of(*tray.menu.menu());
            if (surface == u"companion window"_s)
                return ShownTexts::of(*page);
            if (surface.startsWith(u"island"_s))
                return ShownTexts::of(*islandPanel.window());
            return ShownTexts::of(*hud.hud->window());
        };
        QTRY_VERIFY(!texts().isEmpty());
        const QStringList before = texts();
        // The surface starts in English with texts the catalogue translates, or the check below
        // would prove nothing.
        QVERIFY2(!englishLeft(english, before).isEmpty(), qPrintable(before.join(u"; "_s)));

        tray.localization.selectLanguage(u"ru"_s);
        QCoreApplication::processEvents();
        const QStringList after = texts();
        const QStringList left = englishLeft(english, after);
        // Texts that reach the catalogues in their new shape at their next update show in English
        // until then, whatever the surface does.
        const auto catalogued = [&catalogue](const QString &context, const QString &source, bool numerus) {
            return std::any_of(catalogue.messages.cbegin(), catalogue.messages.cend(),
                               [&](const TranslationCatalogue::Message &message) {
                                   return message.context == context && message.source == source
                                       && message.numerus == numerus;
                               });
        };
        if (listening && !catalogued(u"IslandStore"_s, u"cancel"_s, false))
            QEXPECT_FAIL("island, its store's chips", "the catalogues do not hold the island store's texts yet", Abort);
        if (!catalogued(u"DictionaryListView"_s, u"words"_s, true))
            QEXPECT_FAIL("companion window", "the catalogues do not count the dictionary's words yet", Abort);
        QVERIFY2(after != before && left.isEmpty(), qPrintable(u"still in English: "_s + left.join(u"; "_s)));
        // The same window, not a new one.
        QCOMPARE(companion.window(), page);
    }

    // The texts models work out ahead of showing them (the island's chips and answer buttons, the
    // heads-up display's state, the tray menu's version line) take the new language's wording at
    // once, as whole sentences the catalogue may reorder.
    void textsWorkedOutAheadTakeTheNewWording()
    {
        IslandWorld island;
        island.build();
        island.setPhase(DictationPhase::listening(1.0, 0.5));
        QCOMPARE(island.store->rightSatellites().constFirst().caption, u"cancel"_s);
        HUDWorld hud(island.settings);
        QSignalSpy hudState(hud.hud->model(), &GeekHUDModel::stateChanged);
        const auto copyButton = [&island] {
            for (const AnswerAction &action : island.store->answerActions()) {
                if (action.id == u"copy"_s)
                    return action.label;
            }
            return QString();
        };
        QCOMPARE(copyButton(), u"Ctrl+C Copy"_s);
        QCOMPARE(hud.hud->model()->stateLabel(), u"OFF"_s);

        const MapTranslator catalogue({{u"cancel"_s, u"abbrechen"_s},
                                       {u"Copy"_s, u"Kopieren"_s},
                                       {u"Ctrl+C %1"_s, u"%1 (Strg+C)"_s},
                                       {u"OFF"_s, u"AUS"_s},
                                       {u"Version %1"_s, u"%1 \u00B7 Fassung"_s}});
        QCOMPARE(island.store->rightSatellites().constFirst().caption, u"abbrechen"_s);
        QCOMPARE(copyButton(), u"Kopieren (Strg+C)"_s);
        QVERIFY(!hudState.isEmpty());
        QCOMPARE(hud.hud->model()->stateLabel(), u"AUS"_s);
        // The tray menu is built afresh in the new language.
        MenuRig translatedTray;
        QCOMPARE(translatedTray.menu.menu()->actions().at(2)->text(), u"1.4 (212) \u00B7 Fassung"_s);
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"
