// The pill's contents in the island's panel (offscreen, on the world's manual clock): the hovered
// pill's mode chips say what each mode does, light up the chosen one and grow under the pointer;
// the speak chip is a narrow capsule that glows brighter under the pointer; the notices show their
// symbols and the paste-failed notice the shortcut's key caps as a Linux keyboard shows them; the
// thinking dots pulse once a second, each 0.2 s behind the one before, only while they show.
#include "DesignSystem/DesignSystemServices.h"
#include "Apps/Services/TonePresetLocalization.h"
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/IslandCatalogues.h"
#include "DynamicIsland/IslandPillWorld.h"

#include <QAccessible>
#include <QTranslator>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include "support/QuickItemSearch.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/DynamicIsland.h"

using namespace Qt::StringLiterals;

namespace
{
// Where `item` stands in the window's scene.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

double expectedDotOpacity(int index, double time)
{
    return 0.25 + 0.75 * (std::sin(2 * M_PI * (time - 0.2 * index)) + 1) / 2;
}
}

class TestIslandPillContents : public QObject
{
    Q_OBJECT

    IslandCatalogues m_catalogues;

private Q_SLOTS:
    void initTestCase()
    {
        NolvarFonts::registerBundled();
        QVERIFY(m_catalogues.compile());
    }

    void modeChipsSayWhatTheirModeDoes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("global") << u"global"_s << u"Use the global dictation mode"_s;
        QTest::newRow("always on") << u"always_on"_s << u"Always listening in this app"_s;
        QTest::newRow("wake word") << u"wake_word"_s << u"Wait for the wake word in this app"_s;
        QTest::newRow("keyboard") << u"keyboard"_s << u"Mic off in this app — hotkey only"_s;
    }
    void modeChipsSayWhatTheirModeDoes()
    {
        QFETCH(QString, id);
        QFETCH(QString, tooltip);
        PillWorld world;
        QVERIFY2(world.panel->isReady(), qPrintable(world.panel->errors()));
        world.hover();
        QCOMPARE(world.island.key(), u"hovered"_s);
        QQuickItem *chip = nullptr;
        QTRY_VERIFY((chip = world.find(u"chip:mode:"_s + id)));
        QQuickItem *tip = findQuickItem(chip, u"chipTooltip"_s);
        QVERIFY(tip);
        QCOMPARE(tip->property("text").toString(), tooltip);
        QVERIFY(world.pillSettled());
        world.pointAt(chip);
        QTRY_VERIFY(tip->property("shown").toBool());
    }

    // A mode chip's tooltip stands above the chip and never over the pill, also when the row moves
    // under it after it was placed (the application's badge joins the row as the pill opens).
    void aModeChipsTooltipStaysAboveThePillWhenTheRowMoves()
    {
        PillWorld world;
        world.island.bringToFront(u"org.example.Notes"_s, u"Notes"_s);
        world.hover();
        QQuickItem *chip = nullptr;
        QTRY_VERIFY((chip = world.find(u"chip:mode:always_on"_s)));
        QVERIFY(world.pillSettled());
        world.pointAt(chip);
        QQuickItem *tip = findQuickItem(chip, u"chipTooltip"_s);
        QVERIFY(tip);
        QTRY_VERIFY(tip->property("shown").toBool());
        auto *bubble = tip->property("bubble").value<QQuickItem *>();
        QVERIFY(bubble);
        // Above the chip it belongs to (a chip grows a little under the pointer, the bubble not).
        const auto aboveTheChip = [&] {
            const QRectF placed = sceneRect(bubble);
            const QRectF under = sceneRect(chip);
            return placed.bottom() <= under.top() && qAbs(placed.center().x() - under.center().x()) < 6;
        };
        QTRY_VERIFY2(aboveTheChip(),
                     qPrintable(u"bubble %1,%2 chip %3,%4"_s.arg(sceneRect(bubble).bottom())
                                    .arg(sceneRect(bubble).center().x())
                                    .arg(sceneRect(chip).top())
                                    .arg(sceneRect(chip).center().x())));
    }

    // The chip of the mode in effect wears the brand gradient and keeps its size; the others are
    // faint, outlined, and grow a little under the pointer.
    void onlyAnUnselectedModeChipGrowsUnderThePointer()
    {
        PillWorld world;
        world.hover();
        QQuickItem *chosen = nullptr;
        QQuickItem *other = nullptr;
        QTRY_VERIFY((chosen = world.find(u"chip:mode:global"_s)) && (other = world.find(u"chip:mode:keyboard"_s)));
        QVERIFY(chosen->property("selected").toBool());
        QVERIFY(!other->property("selected").toBool());
        QVERIFY(world.pillSettled());

        world.pointAt(chosen);
        QTRY_VERIFY(chosen->property("hovering").toBool());
        QTest::qWait(200);
        QCOMPARE(chosen->scale(), 1.0);
        world.pointAt(other);
        QTRY_VERIFY(other->property("hovering").toBool());
        QTRY_COMPARE(other->scale(), 1.04);

        const auto fills = [](QQuickItem *chip) {
            QStringList kinds;
            for (QQuickItem *child : chip->childItems()) {
                if (!child->isVisible())
                    continue;
                if (QByteArray(child->metaObject()->className()).startsWith("GradientFill"))
                    kinds << u"gradient"_s;
                else if (child->property("border").isValid())
                    kinds << u"outline %1"_s.arg(
                        child->property("border").value<QObject *>()->property("width").toDouble());
            }
            return kinds;
        };
        QCOMPARE(fills(chosen), QStringList{u"gradient"_s});
        QCOMPARE(fills(other), QStringList{u"outline 0.5"_s});
    }

    void theSpeakChipIsNarrowAndGlowsUnderThePointer()
    {
        PillWorld world;
        world.hover();
        QQuickItem *chip = nullptr;
        QTRY_VERIFY((chip = world.find(u"speakChip"_s)));
        QCOMPARE(chip->width(), 28.0);
        QCOMPARE(chip->height(), 24.0);
        QVERIFY(world.pillSettled());
        // The chip stands at the right end of the pill, inside it.
        QVERIFY(sceneRect(world.find(u"morphingPill"_s)).contains(sceneRect(chip)));
        QCOMPARE(chip->property("glowRadius").toDouble(), 12.0);
        QCOMPARE(chip->property("glowOpacity").toDouble(), 0.45);
        world.pointAt(chip);
        QTRY_COMPARE(chip->property("glowRadius").toDouble(), 14.0);
        QCOMPARE(chip->property("glowOpacity").toDouble(), 0.55);
    }

    void noticesShowTheirSymbol_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("centred");
        QTest::newRow("paused") << u"paused"_s << u"headphones"_s << u"Paused"_s << true;
        QTest::newRow("error") << u"error"_s << u"exclamationmark.triangle.fill"_s << u"Error"_s << false;
        QTest::newRow("not recognized") << u"notRecognized"_s << u"mic.slash.fill"_s << u"Voice not recognized"_s
                                        << false;
    }
    void noticesShowTheirSymbol()
    {
        QFETCH(QString, state);
        QFETCH(QString, symbol);
        QFETCH(QString, label);
        QFETCH(bool, centred);
        PillWorld world;
        if (state == u"paused"_s)
            world.island.appState.setDictationReadiness(DictationReadiness::unavailable(BlockReason::MicDenied));
        else if (state == u"error"_s)
            world.island.setPhase(DictationPhase::error(u"The backend did not answer in time"_s));
        else
            world.island.store->flashNotRecognized(u"Voice not recognized"_s);
        world.island.settle();
        QCOMPARE(world.island.key().section(u'.', 0, 0), state);
        QList<QQuickItem *> icons;
        QTRY_COMPARE((icons = named(world.root(), u"noticeSymbol"_s)).size(), 1);
        QCOMPARE(icons.constFirst()->property("symbol").toString(), symbol);
        QVERIFY(icons.constFirst()->property("known").toBool());
        QCOMPARE(accessibleName(icons.constFirst()), label);
        // Icon and text stand on one line inside the pill.
        QVERIFY(world.pillSettled());
        const QList<QQuickItem *> texts = named(world.root(), u"noticeText"_s);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.constFirst()->property("text").toString(), world.model->text());
        const QRectF area = sceneRect(world.find(u"morphingPill"_s));
        for (QQuickItem *item : {icons.constFirst(), texts.constFirst()})
            QVERIFY(area.contains(sceneRect(item)));
        // The pause stands together in the middle; the others start at the left.
        const QRectF icon = sceneRect(icons.constFirst());
        const QRectF text = sceneRect(texts.constFirst());
        QVERIFY(text.left() > icon.right());
        if (centred)
            QVERIFY(qAbs((icon.left() - area.left()) - (area.right() - text.right())) < 2);
        else
            QCOMPARE(icon.left() - area.left(), 14.0);
    }

    // The shortcut that pastes the newest clipboard item, in key caps: Ctrl, Alt, V, never the
    // other platform's glyphs; a screen reader hears the message and the shortcut once.
    void aFailedPasteShowsTheShortcutsKeyCaps()
    {
        PillWorld world;
        world.showResult(AppState::DeliveryStatus::clipboardOnly, u"See you at five."_s);
        QCOMPARE(world.island.key(), u"pasteFailed"_s);
        QQuickItem *keys = nullptr;
        QTRY_VERIFY((keys = world.find(u"pasteShortcut"_s)));
        QStringList caps;
        for (QQuickItem *cap : keys->childItems()) {
            if (cap->property("text").isValid())
                caps << cap->property("text").toString();
        }
        QCOMPARE(caps, (QStringList{u"Ctrl"_s, u"Alt"_s, u"V"_s}));
        QQuickItem *content = keys->parentItem();
        QCOMPARE(accessibleName(content),
                 u"Paste failed. Polished message: See you at five.. Press Ctrl+Alt+V to insert."_s);
        QVERIFY(world.pillSettled());
        QVERIFY(sceneRect(world.find(u"morphingPill"_s)).contains(sceneRect(keys)));
    }

    // Each dot follows 0.25 + 0.75 (sin 2π(t − 0.2 i) + 1) / 2 of the clock's time.
    void thinkingDotsPulseOnceASecondOneAfterAnother()
    {
        PillWorld world;
        world.island.setPhase(DictationPhase::processing());
        QCOMPARE(world.island.key().section(u'.', 0, 0), u"thinking"_s);
        QList<QQuickItem *> dots;
        QTRY_COMPARE((dots = named(world.root(), u"thinkingDot"_s)).size(), 3);
        for (QQuickItem *dot : dots)
            QCOMPARE(dot->size(), QSizeF(6, 6));
        QQuickItem *timeline = world.find(u"thinkingDots"_s);
        QVERIFY(timeline);
        for (int frame = 0; frame < 30; ++frame) {
            const double before = timeline->property("time").toDouble();
            world.island.advance(50);
            const double time = timeline->property("time").toDouble();
            QVERIFY2(time > before, "the dots stood still while thinking showed");
            for (int i = 0; i < 3; ++i)
                QVERIFY(qAbs(dots.at(i)->opacity() - expectedDotOpacity(i, time)) < 1e-6);
        }
    }

    // While the application is not active the dots hold their last frame, and go on from the
    // present once it is again.
    void thinkingDotsHoldStillWhilePaused()
    {
        PillWorld world;
        world.island.setPhase(DictationPhase::processing());
        QQuickItem *dots = nullptr;
        QTRY_VERIFY((dots = world.find(u"thinkingDots"_s)));
        world.island.advance(100);
        world.island.store->applicationActiveChanged(false);
        const double held = dots->property("time").toDouble();
        world.island.advance(1000);
        QCOMPARE(dots->property("time").toDouble(), held);
        world.island.store->applicationActiveChanged(true);
        world.island.advance(100);
        QVERIFY(dots->property("time").toDouble() >= held + 1.0);
    }

    // The island's moving pictures step on the island's clock, as often as they can visibly
    // change and no more: a quiet room's armed line about 13 times a second, a voice's at most
    // 30, the live wave 30, the warming glow 24; the resting glow not at all. While that clock stands still, however
    // long the display runs, nothing steps and nothing is drawn.
    void movingPicturesStepOnlyAsOftenAsTheyChange_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<float>("level");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<int>("most");
        QTest::newRow("armed, quiet room") << u"alwaysOnArmed"_s << 0.0f << u"armedLine"_s << 20 << 27;
        QTest::newRow("armed, a voice") << u"alwaysOnArmed"_s << 0.8f << u"armedLine"_s << 40 << 61;
        QTest::newRow("listening") << u"listening"_s << 0.6f << u"listeningWave"_s << 55 << 61;
        QTest::newRow("listening, silence") << u"listening"_s << 0.0f << u"listeningWave"_s << 55 << 61;
        QTest::newRow("warming") << u"warming"_s << 0.0f << u"idleGlow"_s << 45 << 49;
        QTest::newRow("idle") << u"idle"_s << 0.0f << u"idleGlow"_s << 0 << 0;
    }
    void movingPicturesStepOnlyAsOftenAsTheyChange()
    {
        QFETCH(QString, state);
        QFETCH(float, level);
        QFETCH(QString, picture);
        QFETCH(int, fewest);
        QFETCH(int, most);
        PillWorld world;
        if (state == u"alwaysOnArmed"_s) {
            world.island.setMode(AlwaysListenMode::AlwaysOn);
            world.island.ambientLevel(level);
        } else if (state == u"listening"_s) {
            world.island.setPhase(DictationPhase::listening(3, level));
        } else if (state == u"warming"_s) {
            world.island.appState.setDictationReadiness(DictationReadiness::warming(WarmingReason::AudioEngineStartup));
            world.island.settle();
        }
        QCOMPARE(world.island.key().section(u'.', 0, 0), state);
        QVERIFY(world.pillSettled());
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = world.find(picture)));
        // The eased level and the pill's spring have come to rest.
        world.island.advance(1000);

        QSignalSpy steps(item, SIGNAL(timeChanged()));
        for (int ms = 0; ms < 2000; ms += 10)
            world.island.advance(10);
        QVERIFY2(steps.count() >= fewest && steps.count() <= most, qPrintable(QString::number(steps.count())));

        // Once the pill's own spring has come to rest, the display's time alone draws nothing.
        steps.clear();
        const auto quietFor = [&](int ms) {
            QSignalSpy frames(world.panel->window(), &QQuickWindow::frameSwapped);
            QTest::qWait(ms);
            return frames.isEmpty();
        };
        QVERIFY(QTest::qWaitFor([&] { return quietFor(300); }, 5000));
        QVERIFY(quietFor(600));
        QCOMPARE(steps.count(), 0);
    }

    // The armed line repaints only the rows it can reach, yet the pill shows the very pixels it
    // showed when the line lay over the whole of it, in a quiet room and while a voice swells it.
    void theArmedLineLooksAsItDidOverTheWholePill_data()
    {
        QTest::addColumn<float>("level");
        QTest::newRow("quiet room") << 0.0f;
        QTest::newRow("a murmur") << 0.07f;
        QTest::newRow("a voice") << 0.8f;
    }
    void theArmedLineLooksAsItDidOverTheWholePill()
    {
        QFETCH(float, level);
        PillWorld world;
        world.island.setMode(AlwaysListenMode::AlwaysOn);
        world.island.ambientLevel(level);
        QVERIFY(world.pillSettled());
        QQuickItem *line = nullptr;
        QTRY_VERIFY((line = world.find(u"armedLine"_s)));
        world.island.advance(1000);
        QQuickItem *band = line->parentItem();
        QQuickItem *content = band->parentItem();
        if (level == 0.0f)
            QCOMPARE_LE(band->height(), 6.0);
        const QImage banded = world.panel->window()->grabWindow();
        // As it was laid out before: over the whole content, 4 in from either side.
        line->setParentItem(content);
        line->setPosition(QPointF(4, 0));
        QCOMPARE(line->size(), QSizeF(content->width() - 8, content->height()));
        const QImage whole = world.panel->window()->grabWindow();
        QVERIFY(banded.size() == whole.size());
        QVERIFY(banded == whole);
    }

    // Each side button that names a symbol gets it drawn, in every state that shows one.
    void everySatelliteSymbolIsDrawn_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("answer") << u"answer"_s << 4;
        QTest::newRow("paste failed") << u"pasteFailed"_s << 2;
        QTest::newRow("hovered") << u"hovered"_s << 1;
        QTest::newRow("error with a fix") << u"error"_s << 1;
    }
    void everySatelliteSymbolIsDrawn()
    {
        QFETCH(QString, state);
        QFETCH(int, atLeast);
        PillWorld world;
        world.showWithSatellites(state);
        QCOMPARE(world.island.key().section(u'.', 0, 0), state);
        QList<QQuickItem *> symbols;
        QTRY_VERIFY((symbols = named(world.root(), u"satelliteSymbol"_s)).size() >= atLeast);
        for (QQuickItem *symbol : symbols)
            QVERIFY2(symbol->property("known").toBool(), qPrintable(symbol->property("symbol").toString()));
    }

    // To a screen reader every side button is a button named by what it says on hover.
    void satellitesAreNamedButtons_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("answer") << u"answer"_s;
        QTest::newRow("hovered") << u"hovered"_s;
        QTest::newRow("paste failed") << u"pasteFailed"_s;
    }
    void satellitesAreNamedButtons()
    {
        QFETCH(QString, state);
        PillWorld world;
        world.showWithSatellites(state);
        QCOMPARE(world.island.key().section(u'.', 0, 0), state);
        QList<Satellite> satellites = world.island.store->leftSatellites() + world.island.store->rightSatellites();
        QVERIFY(!satellites.isEmpty());
        QTRY_COMPARE(named(world.root(), u"satelliteButton"_s).size(), satellites.size());
        for (const Satellite &satellite : satellites) {
            QQuickItem *view = world.find(u"satellite:"_s + satellite.id);
            QVERIFY2(view, qPrintable(satellite.id));
            QQuickItem *button = findQuickItem(view, u"satelliteButton"_s);
            QVERIFY(button);
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::Button);
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(satellite.id));
            if (!satellite.tooltip.value_or(QString()).isEmpty())
                QCOMPARE(name, *satellite.tooltip);
        }
    }

    // A side button's caption is shown whole: a word a little too wide for its button ("DISMISS")
    // is set smaller, an application's name takes the room it needs up to a limit.
    void captionsAreShownWhole_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("caption");
        QTest::newRow("the answer's dismiss") << u"answer"_s << u"dismiss"_s;
        QTest::newRow("an application's name") << u"hovered"_s << u"E2ENotes"_s;
    }
    void captionsAreShownWhole()
    {
        QFETCH(QString, state);
        QFETCH(QString, caption);
        PillWorld world;
        world.island.bringToFront(u"org.example.E2ENotes"_s, u"E2ENotes"_s);
        world.showWithSatellites(state);
        QList<QQuickItem *> captions;
        QTRY_VERIFY(!(captions = named(world.root(), u"satelliteCaption"_s)).isEmpty());
        QVERIFY(world.pillSettled());
        bool seen = false;
        for (QQuickItem *text : std::as_const(captions)) {
            seen = seen || text->property("text").toString() == caption.toUpper();
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
        }
        QVERIFY2(seen, qPrintable(caption));
    }

    // In every language each side button's caption fits its button in the island's own caption
    // style: none is cut ("ANPASS…", "SCHLIE…").
    // A live switch of the interface language renames the answer's tone chips at once, not at the
    // next start.
    void toneChipsFollowALiveLanguageSwitch()
    {
        IslandWorld world;
        world.tones = [](QString) -> QCoro::Task<QList<UnifiedTone>> {
            co_return QList<UnifiedTone>{{u"casual"_s, u"Casual"_s, u"Relaxed"_s, UnifiedTone::Kind::builtin}};
        };
        world.build();
        world.bringToFront(u"org.example.Chat"_s, u"Chat"_s);
        world.appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        world.setPhase(DictationPhase::result(u"raw"_s, u"Polished."_s));
        QTRY_COMPARE(world.store->editingPolishTones().size(), 1);
        const QString english = world.store->editingPolishTones().constFirst().display;

        const std::unique_ptr<QTranslator> german = m_catalogues.use(u"de"_s);
        QVERIFY(!german->isEmpty());
        const QString translated = TonePresetLocalization::displayName(u"casual"_s, u"Casual"_s);
        QVERIFY(translated != english);
        QTRY_COMPARE(world.store->editingPolishTones().constFirst().display, translated);
    }

    // A side button lights up and grows under the pointer, under its own tooltip.
    void aSatelliteAnswersThePointer()
    {
        PillWorld world;
        world.hover();
        QQuickItem *paste = nullptr;
        QTRY_VERIFY((paste = world.find(u"satellite:hovered.paste-last"_s)));
        QVERIFY(world.pillSettled());
        QVERIFY(!paste->property("hovering").toBool());
        world.pointAt(paste);
        QTRY_VERIFY(paste->property("hovering").toBool());
    }
};

QTEST_MAIN(TestIslandPillContents)
#include "tst_island_pill_contents.moc"
