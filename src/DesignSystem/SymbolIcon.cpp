/*
 * Draws a symbol by rendering its SVG into an off-screen image, tinting that image and handing it
 * to the item's painter. The setters request a repaint only when a value really changes, and
 * known() checks the resource on each call, so it follows the current symbol.
 */
#include "DesignSystem/SymbolIcon.h"

#include "DesignSystem/DesignSystemLogging.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

SymbolIcon::SymbolIcon(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QString SymbolIcon::resourcePath(const QString &symbol)
{
    return u":/Nolvar/Icons/"_s + symbol + u".svg"_s;
}

void SymbolIcon::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    // Stored first, because known() below and bindings woken by symbolChanged read the new name.
    m_symbol = symbol;
    if (!symbol.isEmpty() && !known())
        qCWarning(lcDesignSystem) << "no icon for the symbol" << symbol;
    update();
    Q_EMIT symbolChanged();
}

void SymbolIcon::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

bool SymbolIcon::known() const
{
    return !m_symbol.isEmpty() && QFile::exists(resourcePath(m_symbol));
}

void SymbolIcon::paint(QPainter *painter)
{
    if (!known() || width() <= 0 || height() <= 0)
        return;
    QSvgRenderer renderer(resourcePath(m_symbol));
    // The SVGs draw in "currentColor", which Qt SVG renders black: draw the shape, then paint the
    // colour through it.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Sized in device pixels: a 16 by 16 item at ratio 2 gets a 32 by 32 image. Setting the ratio
    // on it lets the drawing below stay in item units.
    QImage shape((QSizeF(width(), height()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(ratio);
    shape.fill(Qt::transparent);
    {
        QPainter shapePainter(&shape);
        shapePainter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&shapePainter, QRectF(0, 0, width(), height()));
        // SourceIn scales the fill by the alpha already in the image, so soft edges stay soft.
        shapePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shapePainter.fillRect(QRectF(0, 0, width(), height()), m_color);
    }
    painter->drawImage(QRectF(0, 0, width(), height()), shape);
}
