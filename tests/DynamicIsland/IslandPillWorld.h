// The island's panel drawn offscreen over a store's world, on the world's manual clock, with a
// chat application in front.
#pragma once

#include "DesignSystem/DesignSystemServices.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandViewModel.h"
#include "support/QuickItemSearch.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

struct PillWorld {
    IslandWorld island;
    std::unique_ptr<IslandViewModel> model;
    std::unique_ptr<IslandPanel> panel;

    PillWorld()
    {
        // Hover delays and the dots' frames run on the world's clock.
        ServiceSlot<Clock>::set(&island.clock);
        island.build();
        island.bringToFront(u"org.example.Chat"_s, u"Chat"_s);
        model = std::make_unique<IslandViewModel>(*island.store, [] { return u"Ctrl+Space"_s; });
        panel = std::make_unique<IslandPanel>(*model, island.clock, false);
        panel->show();
    }
    ~PillWorld()
    {
        panel.reset();
        ServiceSlot<Clock>::set(nullptr);
    }

    [[nodiscard]] QQuickItem *root() const { return panel->window()->rootObject(); }
    [[nodiscard]] QQuickItem *find(const QString &name) const { return findQuickItem(root(), name); }
    void hover()
    {
        island.store->hoverEnter();
        island.advance(IslandStore::hoverEnterMs);
        island.settle();
    }
    // A dictation's result, pasted into its field or left on the clipboard.
    void showResult(AppState::DeliveryStatus status, const QString &polished)
    {
        island.appState.setLastDeliveryStatus(status);
        island.setPhase(DictationPhase::result(u"raw"_s, polished));
    }
    // A state with side buttons: "answer", "pasteFailed", "hovered" or "error" (with a fix).
    void showWithSatellites(const QString &state)
    {
        if (state == u"answer"_s)
            showResult(AppState::DeliveryStatus::pastedIntoField, u"Polished."_s);
        else if (state == u"pasteFailed"_s)
            showResult(AppState::DeliveryStatus::clipboardOnly, u"Polished."_s);
        else if (state == u"hovered"_s)
            hover();
        else
            island.appState.setDictationReadiness(DictationReadiness::failed(u"svc"_s, u"Down"_s, true));
        island.settle();
    }
    // The pointer over the middle of `item`, the clock past the tooltip's wait.
    void pointAt(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseMove(panel->window(), centre.toPoint());
        island.advance(500);
        QCoreApplication::processEvents();
    }
    [[nodiscard]] bool pillSettled() const
    {
        QQuickItem *pill = find(u"morphingPill"_s);
        return pill && QTest::qWaitFor([&] { return qAbs(pill->width() - model->pillWidth()) < 0.5; }, 5000);
    }
};

// The visible items of that name under `from`, through the visual tree.
inline QList<QQuickItem *> named(QQuickItem *from, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name && child->isVisible())
            found.append(child);
        found += named(child, name);
    }
    return found;
}
