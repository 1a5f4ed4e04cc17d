// A shown window on the offscreen platform with a manual clock and a scripted environment set for
// the decorations placed in it: tests move time and flip the environment.
#pragma once

#include "support/ManualClock.h"
#include "DesignSystem/DesignSystemServices.h"
#include "support/ScriptedUiEnvironment.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

class DecorationHost
{
public:
    DecorationHost()
    {
        ServiceSlot<Clock>::set(&clock);
        ServiceSlot<UiEnvironment>::set(&environment);
        window.resize(480, 360);
        window.show();
    }
    ~DecorationHost()
    {
        ServiceSlot<Clock>::set(nullptr);
        ServiceSlot<UiEnvironment>::set(nullptr);
    }
    DecorationHost(const DecorationHost &) = delete;
    DecorationHost &operator=(const DecorationHost &) = delete;

    // `item` placed in the window at `width` × `height`.
    template <typename Item>
    Item &place(std::unique_ptr<Item> &item, qreal width, qreal height)
    {
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(width, height));
        return *item;
    }

    ManualClock clock;
    ScriptedUiEnvironment environment;
    QQuickWindow window;
};
