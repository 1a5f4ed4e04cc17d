/*
 * Passes a FrameTicker's signals on as QML notifications; the properties read the ticker directly,
 * so this item holds no second copy that could fall out of step.
 */
#include "DesignSystem/DecorationTimeline.h"

DecorationTimeline::DecorationTimeline(QQuickItem *parent)
    : QQuickItem(parent)
    , m_ticker(*this)
{
    connect(&m_ticker, &FrameTicker::frame, this, &DecorationTimeline::timeChanged);
    connect(&m_ticker, &FrameTicker::gateChanged, this, &DecorationTimeline::gateChanged);
}

void DecorationTimeline::setInterval(double seconds)
{
    if (seconds == m_ticker.interval())
        return;
    m_ticker.setInterval(seconds);
    Q_EMIT intervalChanged();
}
