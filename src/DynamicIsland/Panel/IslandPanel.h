// The island's window: a frameless, translucent 720 × 262 view that the window manager never
// sees (above full-screen windows, on every desktop, never focused), holding the root view. Only
// the pill and its satellites take the pointer; without a compositor the window is cut to the
// shapes they draw, so the windows beneath show around them.
#pragma once

#include "Core/Clock.h"
#include "DynamicIsland/Panel/IslandDrawnShape.h"

#include <QObject>
#include <QRectF>
#include <QRegion>

#include <memory>

class IslandViewModel;
class QQuickView;

class IslandPanel final : public QObject
{
    Q_OBJECT

public:
    // A move animates over this long when it is small enough.
    static constexpr qint64 glideMs = 380;
    static constexpr double glideMaxDx = 200;
    static constexpr double glideMaxDy = 100;
    // Room around the pill for its shadows and glow, drawn only where a compositor blends them.
    static constexpr double glowMargin = 24;
    // How many frames may pass before the view is searched again for the items that draw a shape.
    static constexpr int framesBetweenShapeWalks = 3;

    IslandPanel(IslandViewModel &model, Clock &clock, bool compositing, QObject *parent = nullptr);
    ~IslandPanel() override;

    // False when the views could not be loaded; `errors` says why.
    [[nodiscard]] bool isReady() const;
    [[nodiscard]] QString errors() const { return m_errors; }
    [[nodiscard]] QQuickView *window() const { return m_window.get(); }
    [[nodiscard]] QRectF frame() const;

    // Moves to `target` (nearly there and not forced: nothing); animated small moves glide, the
    // rest jump. Returns the target.
    QRectF moveTo(const QRectF &target, bool animated, bool force);
    void show();
    void hide();
    // Back above every other window: a window raised later (one going full screen) would cover it.
    void raise();
    // A compositor started or went away: the glow around the pill comes and goes with it.
    void setCompositing(bool compositing);

private:
    void updateMask();
    void stopGlide();

    IslandViewModel &m_model;
    Clock &m_clock;
    bool m_compositing;
    std::unique_ptr<QQuickView> m_window;
    // The items that declare a shape, found by a walk of the whole view: again when the model
    // changes what is shown, an item found went away, or a few frames have passed (a tooltip
    // comes up between the model's signals); the frames in between only measure them.
    QList<QPointer<QQuickItem>> m_shapeItems;
    bool m_shapeItemsStale = true;
    int m_framesSinceShapeWalk = 0;
    QList<IslandDrawnShape> m_shapes;
    QRegion m_shapesRegion;
    QRegion m_mask;
    QString m_errors;
    Clock::TimerId m_glide = 0;
};
