/*
 * Keeps a source path and, on each paint, loads and draws that SVG.
 */
#include "Onboarding/Components/SvgAsset.h"

#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

SvgAsset::SvgAsset(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SvgAsset::setSource(const QString &source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    update();
}

void SvgAsset::paint(QPainter *painter)
{
    // Only compiled-in assets: a path from anywhere else is never read.
    QString path = m_source;
    // Drops "qrc" and keeps the colon: "qrc:/a.svg" becomes ":/a.svg", the form Qt's file classes
    // open.
    if (path.startsWith(u"qrc:"_s))
        path = path.mid(3);
    if (!path.startsWith(u":/"_s))
        return;
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return;
    QSizeF size = renderer.defaultSize();
    // An empty size has no aspect ratio to scale by.
    if (size.isEmpty())
        return;
    size.scale(width(), height(), Qt::KeepAspectRatio);
    // Half the spare room goes on each side: a 20×10 image in a 100×100 item becomes 100×50, drawn
    // from y 25.
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    renderer.render(painter, target);
}
