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
                                  [] { return u"Built-in Audio"_s; }, std::nullopt});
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
        QTest::newRow("island, its views") << u"island, paste failed"_s << u"DynamicIsland"_s;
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

        // The island's own texts show when a paste failed; its chips are labelled while it listens.
        IslandWorld island;
        island.build();
        const bool listening = surface == u"island, listening"_s;
        if (listening) {
            island.setPhase(DictationPhase::listening(1.0, 0.5));
        } else {
            island.appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
            island.setPhase(DictationPhase::result(u"raw"_s, u"Polished words."_s));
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
        if (listening)
            QEXPECT_FAIL("island, its store's chips",
                         "the island store works out its chips' labels when its state changes "
                         "and keeps them over a language change",
                         Abort);
        QVERIFY2(after != before && left.isEmpty(), qPrintable(u"still in English: "_s + left.join(u"; "_s)));
        // The same window, not a new one.
        QCOMPARE(companion.window(), page);
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"
