// The settings screen loaded from the real modules in a window, with lookups that reach into the
// sheets (which sit on the window's overlay, outside the screen's own tree) and clicks at an
// item's centre.
#pragma once

#include "../CompanionWorld.h"
#include "support/BuildTree.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

struct SettingsWindow {
    QQuickView view;

    bool load() { return load(BuildTree::path(NOLVAR_SETTINGS_ROOT_QML)); }
    bool load(const QString &qmlFile) { return CompanionWorld::load(view, qmlFile); }
    [[nodiscard]] QQuickItem *find(const QString &name) const { return CompanionWorld::findItem(view.contentItem(), name); }
    [[nodiscard]] bool shows(const QString &name) const
    {
        const QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    [[nodiscard]] QString text(const QString &name) const
    {
        const QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        QVERIFY2(item && item->isVisible(), qPrintable(name));
        clickAt(item);
    }
    void clickAt(QQuickItem *item)
    {
        reveal(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    }
    // Scrolls the pane that holds `item` until the item is in view.
    static void reveal(QQuickItem *item)
    {
        QQuickItem *scroll = item->parentItem();
        while (scroll && scroll->objectName() != QStringLiteral("paneScroll"))
            scroll = scroll->parentItem();
        if (!scroll)
            return;
        auto *content = scroll->property("contentItem").value<QQuickItem *>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal furthest = std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height());
        scroll->setProperty("contentY", std::clamp(top - 40, 0.0, furthest));
    }
    // Saves the window as a PNG named after `what` and the platform.
    void grab(const QString &what)
    {
        view.grabWindow().save(QStringLiteral("settings-%1-%2.png").arg(what, QGuiApplication::platformName()));
    }
};
