// The answer's chips and the polish editor's chips drawn in the island's panel (offscreen) over a
// real store: a click on a chip reaches the store's re-work request or changes the editor's draft,
// the chip of what is applied is the highlighted one, the row fits inside its pill, and the undo and
// redo beside it draw their symbols.
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandViewModel.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include "support/qml/DesignSystem.h"
#include "support/qml/DynamicIsland.h"

using namespace Qt::StringLiterals;

namespace
{
constexpr char host[] = "org.example.Chat";

struct ChipsWorld {
    IslandWorld island;
    std::unique_ptr<IslandViewModel> model;
    std::unique_ptr<IslandPanel> panel;
    QStringList requests;

    ChipsWorld()
    {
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
    // The whole row lies inside the pill once the pill has settled on its size.
    [[nodiscard]] bool rowFitsThePill() const
    {
        QQuickItem *pill = find(u"morphingPill"_s);
        QList<QQuickItem *> found;
        collect(window()->rootObject(), found);
        if (!pill || found.isEmpty() || !pillSettled())
            return false;
        const QRectF area = pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height()));
        for (QQuickItem *chip : found) {
            if (!area.contains(chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()))))
                return false;
        }
        return true;
    }
};
}

class TestIslandPillChips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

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
