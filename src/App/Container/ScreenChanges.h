// Calls back on every change of the screens' number, arrangement, size or free area, and of the
// primary screen, for as long as `receiver` lives.
#pragma once

#include <QGuiApplication>
#include <QScreen>

#include <functional>

inline void followScreens(QObject *receiver, const std::function<void()> &changed)
{
    auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (gui == nullptr)
        return;
    const auto follow = [receiver, changed](QScreen *screen) {
        QObject::connect(screen, &QScreen::geometryChanged, receiver, changed);
        QObject::connect(screen, &QScreen::availableGeometryChanged, receiver, changed);
    };
    for (QScreen *screen : QGuiApplication::screens())
        follow(screen);
    QObject::connect(gui, &QGuiApplication::screenAdded, receiver, [follow, changed](QScreen *screen) {
        follow(screen);
        changed();
    });
    QObject::connect(gui, &QGuiApplication::screenRemoved, receiver, changed);
    QObject::connect(gui, &QGuiApplication::primaryScreenChanged, receiver, changed);
}
