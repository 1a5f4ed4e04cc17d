// The answer's chips and the polish editor's chips drawn in the island's panel (offscreen) over a
// real store: a click on a chip reaches the store's re-work request or changes the editor's draft,
// the chip of what is applied is the highlighted one, the row fits inside its pill, and the undo and
// redo beside it draw their symbols.
#include "Apps/Services/TonePresetLocalization.h"
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/IslandCatalogues.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandViewModel.h"

#include <QDir>
#include <QQuickItem>
#include <QWheelEvent>
#include <QQuickView>
#include <QTest>
#include "support/qml/DesignSystem.h"
#include "support/qml/DynamicIsland.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
constexpr char host[] = "org.example.Chat";

struct ChipsWorld {
    IslandWorld island;
    std::unique_ptr<IslandViewModel> model;
    std::unique_ptr<IslandPanel> panel;
    QStringList requests;

    // `seeded`: the catalogue offers the built-in tones, named in the interface language.
    explicit ChipsWorld(bool seeded = false)
    {
        if (seeded) {
            island.tones = [](QString) -> QCoro::Task<QList<UnifiedTone>> {
                QList<UnifiedTone> tones;
                for (const TonePresetLocalization::Seed &seed : TonePresetLocalization::seeds())
                    tones.append({seed.keyRaw, seed.keyRaw, QString(), UnifiedTone::Kind::builtin});
                co_return tones;
            };
        }
        island.build();
        island.bringToFront(QString::fromLatin1(host), u"Chat"_s);
        PerAppSettings settings = island.perApp.settings(QString::fromLatin1(host));
        settings.sampleMessages = {u"see you at 5"_s};
        settings.customPrompt = u"Keep it short."_s;
        island.perApp.save(settings);
        IslandStore &store = *island.store;
        store.onAnswerToneRetone = [this](const QString &key) { requests.append(u"tone:"_s + key); };
        store.onAnswerStyleRetone = [this](PolishStyleSource source) {
            requests.append(u"style:"_s + PolishStyleSources::rawValue(source));
        };
        store.onAnswerRevertToRaw = [this] { requests.append(u"raw"_s); };
        store.onAnswerStepBack = [this](const PolishStep &step) { requests.append(u"back:"_s + step.text); };
        model = std::make_unique<IslandViewModel>(store);
        panel = std::make_unique<IslandPanel>(*model, island.clock, false);
        panel->show();
    }

    [[nodiscard]] QQuickView *window() const { return panel->window(); }
    [[nodiscard]] QQuickItem *find(const QString &name, QQuickItem *from = nullptr) const
    {
        for (QQuickItem *child : (from ? from : window()->rootObject())->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = find(name, child))
                return found;
        }
        return nullptr;
    }
    // The chips shown now, left to right, as "action:key", a "*" on the selected one.
    [[nodiscard]] QStringList chips() const
    {
        QList<QQuickItem *> found;
        collect(window()->rootObject(), found);
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
        });
        QStringList names;
        for (QQuickItem *chip : found)
            names.append(chip->objectName().mid(5) + (chip->property("selected").toBool() ? u"*"_s : QString()));
        return names;
    }
    static void collect(QQuickItem *from, QList<QQuickItem *> &found)
    {
        for (QQuickItem *child : from->childItems()) {
            if (child->objectName().startsWith(u"chip:"_s) && child->isVisible())
                found.append(child);
            collect(child, found);
        }
    }
    // The drawn symbol of a satellite; none when no satellite shows it.
    [[nodiscard]] QQuickItem *symbol(const QString &name, QQuickItem *from = nullptr) const
    {
        for (QQuickItem *child : (from ? from : window()->rootObject())->childItems()) {
            if (child->objectName() == u"satelliteSymbol"_s && child->isVisible()
                && child->property("symbol").toString() == name)
                return child;
            if (QQuickItem *found = symbol(name, child))
                return found;
        }
        return nullptr;
    }
    bool click(const QString &chip) { return clickOn(find(u"chip:"_s + chip)); }
    bool clickOn(QQuickItem *item)
    {
        if (!item)
            return false;
        // After a neighbour changes, the pill eases to its new width and the row moves with it,
        // which takes longer than a settle on a busy machine: the chip is clicked where it rests.
        if (!pillSettled())
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
        island.settle();
        return true;
    }
    [[nodiscard]] bool pillSettled() const
    {
        QQuickItem *pill = find(u"morphingPill"_s);
        return pill && QTest::qWaitFor([&] { return qAbs(pill->width() - model->pillWidth()) < 0.5; }, 5000);
    }
    // Every side button lies inside the panel's window, uncut.
    [[nodiscard]] bool satellitesInsideTheWindow() const
    {
        const QRectF window(QPointF(), this->window()->size());
        const std::function<bool(QQuickItem *)> inside = [&](QQuickItem *from) {
            for (QQuickItem *child : from->childItems()) {
                if (child->objectName().startsWith(u"satellite:"_s) && child->isVisible()
                    && !window.contains(child->mapRectToScene(QRectF(0, 0, child->width(), child->height()))))
                    return false;
                if (!inside(child))
                    return false;
            }
            return true;
        };
        return inside(this->window()->rootObject());
    }
    // Once the pill has settled on its size, every chip can be seen whole inside it: where the
    // row is wider than the pill, once the row is scrolled to it.
    [[nodiscard]] bool rowFitsThePill() const
    {
        QQuickItem *pill = find(u"morphingPill"_s);
        QList<QQuickItem *> found;
        collect(window()->rootObject(), found);
        if (!pill || found.isEmpty() || !pillSettled())
            return false;
        const QRectF area = pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height()));
        for (QQuickItem *chip : found) {
            QQuickItem *strip = chip->parentItem();
            while (strip && strip->objectName() != u"chipStrip"_s)
                strip = strip->parentItem();
            if (!strip)
                return false;
            const auto content = strip->property("contentItem").value<QQuickItem *>();
            const double x = chip->mapRectToItem(content, QRectF(0, 0, chip->width(), chip->height())).x();
            const double widest = strip->property("contentWidth").toDouble() - strip->width();
            strip->setProperty("contentX", std::clamp(x - (strip->width() - chip->width()) / 2, 0.0, widest));
            const QRectF shown = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
            const QRectF drawn = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
            if (!area.contains(drawn) || !shown.contains(drawn))
                return false;
        }
        return true;
    }
};
}

class TestIslandPillChips : public QObject
{
    Q_OBJECT

    IslandCatalogues m_catalogues;

private Q_SLOTS:
    void initTestCase()
    {
        NolvarFonts::registerBundled();
        QVERIFY(m_catalogues.compile());
    }

    // With every built-in tone, the user's samples and custom prompt, each row of tone chips (and
    // the editor's intensities) shows whole inside its pill, its buttons beside it on the panel.
    void toneRowsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("row");
        for (const InterfaceLanguage &language : InterfaceLanguage::allCases()) {
            const QString code = language.localizationCode().replace(u'-', u'_');
            for (const QString &row : {u"answer"_s, u"intensity"_s, u"tone"_s})
                QTest::addRow("%s %s", qPrintable(code), qPrintable(row)) << code << row;
        }
    }
    void toneRowsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, row);
        const std::unique_ptr<QTranslator> translator = m_catalogues.use(language);
        ChipsWorld world(true);
        world.island.appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        world.island.setPhase(DictationPhase::result(u"see you soon"_s, u"See you soon."_s));
        QTRY_COMPARE(world.island.store->editingPolishTones().size(), TonePresetLocalization::seeds().size());
        if (row != u"answer"_s) {
            world.island.store->beginPolishEditing(u"See you soon."_s, u"see you soon"_s, QString::fromLatin1(host),
                                                   PolishIntensity::Clean, u"casual"_s);
            world.island.settle();
            if (row == u"tone"_s)
                world.model->tapSatellite(u"editingPolish.forward"_s);
            world.island.settle();
        }
        // Raw or off, five tones, samples and custom prompt; or the four intensities.
        QTRY_COMPARE(world.chips().size(), row == u"intensity"_s ? 4 : 8);
        QVERIFY(world.pillSettled());
        // NOLVAR_ISLAND_SHOTS names a folder for a picture of each row and language, to look at.
        if (const QString shots = qEnvironmentVariable("NOLVAR_ISLAND_SHOTS"); !shots.isEmpty())
            world.window()->grabWindow().save(QDir(shots).filePath(language + u"-chips-"_s + row + u".png"_s));
        QVERIFY(world.rowFitsThePill());
        QVERIFY(world.satellitesInsideTheWindow());
    }

    // A row wider than its pill moves along under the wheel, and the chip it brings in takes a tap.
    void aLongRowScrollsToItsLastChip()
    {
        const std::unique_ptr<QTranslator> japanese = m_catalogues.use(u"ja"_s);
        ChipsWorld world(true);
        world.island.appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        world.island.setPhase(DictationPhase::result(u"see you soon"_s, u"See you soon."_s));
        QTRY_COMPARE(world.chips().size(), 8);
        QVERIFY(world.pillSettled());
        QQuickItem *strip = world.find(u"chipStrip"_s);
        QQuickItem *last = world.find(u"chip:style:custom_prompt"_s);
        QVERIFY(strip && last);
        QVERIFY(strip->property("scrolls").toBool());
        const auto shown = [&] {
            return strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()))
                .contains(last->mapRectToScene(QRectF(0, 0, last->width(), last->height())));
        };
        QVERIFY(!shown());
        QVERIFY(world.find(u"fadeRight"_s)->isVisible());
        QVERIFY(!world.find(u"fadeLeft"_s)->isVisible());

        const QPointF over = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2));
        for (int turn = 0; turn < 20 && !shown(); ++turn) {
            QWheelEvent wheel(over, world.window()->mapToGlobal(over), {}, QPoint(0, -120), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(world.window(), &wheel);
            world.island.settle();
        }
        QVERIFY(shown());
        QVERIFY(world.find(u"fadeLeft"_s)->isVisible());
        const QPointF centre = last->mapToScene(QPointF(last->width() / 2, last->height() / 2));
        QTest::mouseClick(world.window(), Qt::LeftButton, {}, centre.toPoint());
        world.island.settle();
        QCOMPARE(world.requests, QStringList{u"style:custom_prompt"_s});
    }

    void answerChipsAskForTheirRework()
    {
        ChipsWorld world;
        QVERIFY2(world.panel->isReady(), qPrintable(world.panel->errors()));
        world.island.appState.setLastPolishToneKey(u"formal"_s);
        world.island.appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        world.island.setPhase(DictationPhase::result(u"see you soon"_s, u"See you soon."_s));
        QCOMPARE(world.island.key(), u"answer"_s);
        QTRY_COMPARE(world.chips(), (QStringList{u"raw:"_s, u"tone:casual"_s, u"tone:formal*"_s, u"tone:work_casual"_s,
                                                 u"tone:punchy"_s, u"style:samples"_s, u"style:custom_prompt"_s}));
        QVERIFY(world.rowFitsThePill());

        for (const QString &chip : {u"tone:punchy"_s, u"raw:"_s, u"style:samples"_s, u"style:custom_prompt"_s})
            QVERIFY(world.click(chip));
        QCOMPARE(world.requests, (QStringList{u"tone:punchy"_s, u"raw"_s, u"style:samples"_s,
                                              u"style:custom_prompt"_s}));

        // Undo and redo beside the pill draw their symbols; undo steps back to the transcript.
        for (const QString &name : {u"arrow.uturn.backward"_s, u"arrow.uturn.forward"_s, u"wand.and.stars"_s, u"globe"_s}) {
            QQuickItem *drawn = world.symbol(name);
            QVERIFY2(drawn && drawn->property("known").toBool(), qPrintable(name));
        }
        world.requests.clear();
        QVERIFY(world.clickOn(world.symbol(u"arrow.uturn.backward"_s)));
        QCOMPARE(world.requests, QStringList{u"back:see you soon"_s});

        // A variant obtained in the background leaves the chips as they are (the pointer stays on its chip).
        QQuickItem *formal = world.find(u"chip:tone:formal"_s);
        world.island.store->cacheStyleVariant(u"Formal text."_s, PolishStyleSource::Tone, u"formal"_s, u"en"_s);
        world.island.settle();
        QCOMPARE(world.find(u"chip:tone:formal"_s), formal);

        // The highlight follows what the answer now is.
        world.island.store->applyChipHighlight(PolishStep{PolishStyleSource::Tone, u"__raw__"_s, u"see you soon"_s});
        QTRY_COMPARE(world.chips().first(), u"raw:*"_s);
        QCOMPARE(world.chips().filter(u"*"_s).size(), 1);
        world.island.store->applyChipHighlight(PolishStep{PolishStyleSource::Samples, {}, u"See ya"_s});
        QTRY_COMPARE(world.chips().filter(u"*"_s), QStringList{u"style:samples*"_s});
    }

    // Intensity first, then the tone; the satellites move between the steps and apply the draft.
    void editorChipsEditTheDraft()
    {
        ChipsWorld world;
        QList<PolishEditDraft> applied;
        world.island.store->onApplyPolishEditing = [&applied](const PolishEditDraft &draft) { applied.append(draft); };
        world.island.appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        world.island.setPhase(DictationPhase::result(u"see you soon"_s, u"See you soon."_s));
        world.island.store->beginPolishEditing(u"See you soon."_s, u"see you soon"_s, QString::fromLatin1(host),
                                               PolishIntensity::Clean, u"casual"_s);
        world.island.settle();
        QCOMPARE(world.island.key(), u"editingPolish.intensity"_s);
        QTRY_COMPARE(world.chips(), (QStringList{u"intensity:fast"_s, u"intensity:clean*"_s, u"intensity:tidy"_s,
                                                 u"intensity:rewrite"_s}));
        QVERIFY(world.rowFitsThePill());
        QVERIFY(world.click(u"intensity:tidy"_s));
        QCOMPARE(world.island.store->editingPolishDraft()->intensity, PolishIntensity::Tidy);
        QTRY_COMPARE(world.chips().filter(u"*"_s), QStringList{u"intensity:tidy*"_s});

        world.model->tapSatellite(u"editingPolish.forward"_s);
        world.island.settle();
        QTRY_COMPARE(world.chips(), (QStringList{u"tone:"_s, u"tone:casual*"_s, u"tone:work_casual"_s, u"tone:formal"_s,
                                                 u"tone:punchy"_s, u"style:samples"_s, u"style:custom_prompt"_s}));
        QVERIFY(world.rowFitsThePill());
        QVERIFY(world.click(u"tone:"_s));
        QTRY_COMPARE(world.chips().filter(u"*"_s), QStringList{u"tone:*"_s});
        QVERIFY(world.click(u"style:samples"_s));
        QTRY_COMPARE(world.chips().filter(u"*"_s), QStringList{u"style:samples*"_s});
        QVERIFY(world.requests.isEmpty());

        world.model->tapSatellite(u"editingPolish.forward"_s);
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.first().intensity, PolishIntensity::Tidy);
        QCOMPARE(applied.first().polishStyleSource, PolishStyleSource::Samples);
        QCOMPARE(applied.first().toneKey, QString());
    }
};

QTEST_MAIN(TestIslandPillChips)
#include "tst_island_pill_chips.moc"
