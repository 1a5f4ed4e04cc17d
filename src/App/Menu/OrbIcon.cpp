#include "App/Menu/OrbIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace
{
const QColor purple(0x8b, 0x5c, 0xf6);
const QColor pink(0xec, 0x48, 0x99);
const QColor cyan(0x22, 0xd3, 0xee);

QColor faded(QColor colour, double opacity)
{
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

QPixmap paint(const OrbIcon::Colours &colours, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(0, 0, size, size);
    // A soft halo in place of the shadow, the orb inside it.
    QRadialGradient halo(bounds.center(), size / 2.0);
    halo.setColorAt(0.7, colours.halo);
    halo.setColorAt(1.0, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(bounds);
    const QRectF orb = bounds.adjusted(size * 0.14, size * 0.14, -size * 0.14, -size * 0.14);
    QRadialGradient fill(orb.topLeft() + QPointF(orb.width() * 0.35, orb.height() * 0.35), orb.width());
    fill.setColorAt(0, colours.centre);
    fill.setColorAt(1, colours.edge);
    painter.setBrush(fill);
    painter.drawEllipse(orb);
    return pixmap;
}
}

OrbIcon::Colours OrbIcon::coloursFor(MenuBarMenu::IconState state)
{
    const QColor halo = faded(purple, 0.6);
    switch (state) {
    case MenuBarMenu::IconState::listening:
    case MenuBarMenu::IconState::idleAmbient:
        return {purple, pink, halo};
    case MenuBarMenu::IconState::error:
        return {pink, pink, faded(pink, 0.6)};
    case MenuBarMenu::IconState::processing:
        return {cyan, cyan, halo};
    case MenuBarMenu::IconState::idle:
    case MenuBarMenu::IconState::result:
        break;
    }
    return {faded(purple, 0.6), faded(pink, 0.6), halo};
}

QIcon OrbIcon::forState(MenuBarMenu::IconState state)
{
    const Colours colours = coloursFor(state);
    QIcon icon;
    for (int size : {16, 22, 32, 48})
        icon.addPixmap(paint(colours, size));
    return icon;
}
