#include "App/Menu/OrbIcon.h"

#include "DesignSystem/Nolvar.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace
{
QPixmap paint(const OrbIcon::Colours &colours, int size)
{
    static const QByteArray picture = [] {
        QFile file(QStringLiteral(":/Nolvar/Tray/tray-orb.svg"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QByteArray filled = picture;
    filled.replace("@START@", colours.start.name().toLatin1())
        .replace("@END@", colours.end.name().toLatin1())
        .replace("@OPACITY@", QByteArray::number(colours.opacity))
        .replace("@MARK@", colours.mark.name().toLatin1());
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(filled).render(&painter, QRectF(0, 0, size, size));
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
    // The brand gradient's ends; the mark in the window's ink so it reads on the gold.
    const QColor &light = Nolvar::pink();
    const QColor &deep = Nolvar::blue();
    const QColor &ink = Nolvar::ink();
    switch (state) {
    case MenuBarMenu::IconState::listening:
    case MenuBarMenu::IconState::idleAmbient:
        return {light, deep, 1.0, ink};
    case MenuBarMenu::IconState::error:
        return {Nolvar::danger(), Nolvar::danger(), 1.0, ink};
    case MenuBarMenu::IconState::processing:
        return {deep, deep, 1.0, ink};
    case MenuBarMenu::IconState::idle:
    case MenuBarMenu::IconState::result:
        break;
    }
    return {light, deep, 0.6, ink};
}

QIcon OrbIcon::forState(MenuBarMenu::IconState state)
{
    return QIcon(new OrbIconEngine(coloursFor(state)));
}
