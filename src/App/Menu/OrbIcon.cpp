#include "App/Menu/OrbIcon.h"

#include <QHash>
#include <QIconEngine>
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

// Paints the orb at a size only when the tray asks for it: the icon is set before the tray icon
// first shows, and drawing every size up front holds that moment back.
class OrbIconEngine final : public QIconEngine
{
public:
    explicit OrbIconEngine(const OrbIcon::Colours &colours)
        : m_colours(colours)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMax(1, qMin(size.width(), size.height()));
        auto cached = m_painted.find(side);
        if (cached == m_painted.end())
            cached = m_painted.insert(side, ::paint(m_colours, side));
        return *cached;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }

    // The sizes a tray that takes pixmaps (rather than painting) is offered.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {22, 22}, {32, 32}, {48, 48}};
    }

    QIconEngine *clone() const override { return new OrbIconEngine(*this); }
    QString key() const override { return QStringLiteral("nolvar-orb"); }

private:
    OrbIcon::Colours m_colours;
    QHash<int, QPixmap> m_painted;
};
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
    return QIcon(new OrbIconEngine(coloursFor(state)));
}
