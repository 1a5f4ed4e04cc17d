#include "DynamicIsland/Panel/IslandPanel.h"

#include "DynamicIsland/Panel/IslandDrawnShape.h"
#include "DynamicIsland/Panel/IslandPanelGeometry.h"
#include "DynamicIsland/Panel/IslandViewModel.h"
#include "Localization/LanguageChangeRetranslator.h"

#include <QEasingCurve>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegion>

#include <algorithm>

using namespace Qt::StringLiterals;

IslandPanel::IslandPanel(IslandViewModel &model, Clock &clock, bool compositing, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_clock(clock)
    , m_compositing(compositing)
{
    auto window = std::make_unique<QQuickView>();
    // Override-redirect: no decoration, no focus, no place in the task list or on one desktop only.
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint
                     | Qt::WindowDoesNotAcceptFocus);
    window->setColor(Qt::transparent);
    window->setTitle(u"Nolvar island"_s);
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->engine()->addImportPath(u"qrc:/"_s);
    LanguageChangeRetranslator::attach(*window->engine());
    window->setInitialProperties({{u"model"_s, QVariant::fromValue(&m_model)}});
    window->setSource(QUrl(u"qrc:/Nolvar/DynamicIsland/IslandRootView.qml"_s));
    if (window->status() != QQuickView::Ready) {
        for (const QQmlError &error : window->errors())
            m_errors += error.toString() + u'\n';
        return;
    }
    const QSizeF size = IslandPanelGeometry::panelSize;
    window->resize(int(size.width()), int(size.height()));
    m_window = std::move(window);
    for (const auto signal : {&IslandViewModel::stateChanged, &IslandViewModel::satellitesChanged,
                              &IslandViewModel::answerCardChanged, &IslandViewModel::chipsChanged,
                              &IslandViewModel::modeOptionsChanged, &IslandViewModel::interactiveRectChanged})
        connect(&m_model, signal, this, [this] { m_shapeItemsStale = true; });
    connect(&m_model, &IslandViewModel::interactiveRectChanged, this, &IslandPanel::updateMask);
    // The shapes are followed frame by frame: a spring, a satellite moving in or a tooltip fading
    // in changes them between the model's signals. A resting island draws no frames.
    connect(m_window.get(), &QQuickWindow::afterAnimating, this, &IslandPanel::updateMask);
    updateMask();
}

IslandPanel::~IslandPanel()
{
    stopGlide();
}

bool IslandPanel::isReady() const
{
    return m_window != nullptr;
}

QRectF IslandPanel::frame() const
{
    return m_window ? QRectF(m_window->geometry()) : QRectF();
}

void IslandPanel::updateMask()
{
    if (!m_window)
        return;
    QRectF area = m_model.interactiveRect();
    // Without a compositing manager nothing blends the transparent pixels with what lies beneath:
    // they would show black, so the window is cut to the shapes it draws. With one, the room for
    // the shadows and the glow around the row is kept too.
    // Most frames move nothing: the region is built again only when a shape changed.
    QQuickItem *root = m_window->contentItem();
    const bool itemGone = std::any_of(m_shapeItems.cbegin(), m_shapeItems.cend(),
                                      [](const QPointer<QQuickItem> &item) { return item.isNull(); });
    if (m_shapeItemsStale || itemGone || ++m_framesSinceShapeWalk >= framesBetweenShapeWalks) {
        m_shapeItems = IslandDrawnShapes::declaringItems(root);
        m_shapeItemsStale = false;
        m_framesSinceShapeWalk = 0;
    }
    QList<IslandDrawnShape> shapes = IslandDrawnShapes::shapesOf(m_shapeItems, root);
    if (shapes != m_shapes) {
        m_shapes = std::move(shapes);
        m_shapesRegion = IslandDrawnShapes::region(m_shapes);
    }
    QRegion mask = m_shapesRegion;
    if (m_compositing) {
        area.adjust(-glowMargin, -glowMargin, glowMargin, glowMargin);
        mask += area.toAlignedRect();
    } else if (mask.isEmpty()) {
        mask = QRegion(area.toAlignedRect());
    }
    if (mask == m_mask)
        return;
    m_mask = mask;
    m_window->setMask(mask);
}

void IslandPanel::stopGlide()
{
    if (m_glide != 0)
        m_clock.cancel(m_glide);
    m_glide = 0;
}

QRectF IslandPanel::moveTo(const QRectF &target, bool animated, bool force)
{
    if (!m_window)
        return target;
    const QRectF from = frame();
    if (!force && IslandPanelGeometry::framesNearlyEqual(from, target, 0.5))
        return target;
    stopGlide();
    const QPointF delta = target.topLeft() - from.topLeft();
    if (!animated || std::abs(delta.x()) > glideMaxDx || std::abs(delta.y()) > glideMaxDy) {
        m_window->setGeometry(target.toRect());
        return target;
    }
    const qint64 startedAt = m_clock.monotonicMs();
    m_glide = m_clock.scheduleRepeating(16, this, [this, from, target, startedAt] {
        const double progress = std::min(1.0, double(m_clock.monotonicMs() - startedAt) / double(glideMs));
        const double eased = QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(progress);
        const QPointF at = from.topLeft() + (target.topLeft() - from.topLeft()) * eased;
        m_window->setGeometry(QRectF(at, target.size()).toRect());
        if (progress >= 1.0)
            stopGlide();
    });
    return target;
}

void IslandPanel::show()
{
    if (m_window)
        m_window->show();
}

void IslandPanel::hide()
{
    stopGlide();
    if (m_window)
        m_window->hide();
}

void IslandPanel::raise()
{
    if (m_window && m_window->isVisible())
        m_window->raise();
}

void IslandPanel::setCompositing(bool compositing)
{
    if (compositing == m_compositing)
        return;
    m_compositing = compositing;
    updateMask();
}
