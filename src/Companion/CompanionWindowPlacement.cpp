#include "Companion/CompanionWindowPlacement.h"

#include "Companion/Shared/CompanionSettings.h"
#include "Core/SettingsStore.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWindow>

namespace
{
// Room left around the window for the frame and title bar the window manager adds.
constexpr QMargins frameAllowance{24, 40, 24, 24};

// `size` brought inside `screen` (the minimum wins over a smaller screen: the window manager
// then lets the window overhang) and placed at `topLeft`, moved as little as it takes to lie
// inside the screen.
QRect fitted(QSize size, QPoint topLeft, const QRect &screen)
{
    const QRect room = screen.marginsRemoved(frameAllowance);
    QRect placed(topLeft, size.boundedTo(room.size()).expandedTo(CompanionWindowPlacement::minimumSize));
    if (placed.right() > room.right())
        placed.moveRight(room.right());
    if (placed.bottom() > room.bottom())
        placed.moveBottom(room.bottom());
    if (placed.left() < room.left())
        placed.moveLeft(room.left());
    if (placed.top() < room.top())
        placed.moveTop(room.top());
    return placed;
}
}

QRect CompanionWindowPlacement::place(const QRect &kept, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return QRect(QPoint(0, 0), defaultSize);
    if (kept.isValid()) {
        for (const QRect &screen : screens) {
            // A screen that has since shrunk or gone takes the window back inside the free area.
            if (screen.contains(kept.center()))
                return fitted(kept.size(), kept.topLeft(), screen);
        }
    }
    const QRect &primary = screens.constFirst();
    const QRect room = primary.marginsRemoved(frameAllowance);
    const QSize size = defaultSize.boundedTo(room.size()).expandedTo(minimumSize);
    const QPoint centred = room.topLeft() + QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2);
    return fitted(size, centred, primary);
}

void CompanionWindowPlacement::restore(QWindow &window, const SettingsStore *settings)
{
    QList<QRect> screens;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    }
    const QRect kept = settings ? settings->get(CompanionSettings::windowGeometry) : QRect();
    window.setMinimumSize(minimumSize);
    window.setGeometry(place(kept, screens));
}

void CompanionWindowPlacement::keep(const QWindow &window, SettingsStore *settings)
{
    if (settings)
        settings->set(CompanionSettings::windowGeometry, window.geometry());
}
