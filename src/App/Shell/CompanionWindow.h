// The companion window ("companion"): one QML window over the companion root, kept across
// language changes and re-rendered in the new interface language. Its engine exists only while
// the window is open: closing it gives back what only the window needed. Its bottom controls keep
// clear of what the island covers of it, wherever the window is moved.
#pragma once

#include <QObject>
#include <QRectF>

#include <memory>

class LocalizationController;
class QQmlApplicationEngine;
class QQuickWindow;

class CompanionWindow final : public QObject
{
    Q_OBJECT

public:
    static constexpr char identifier[] = "companion";

    explicit CompanionWindow(LocalizationController &localization, QObject *parent = nullptr);
    ~CompanionWindow() override;

    // Built on first use: a launch that never opens the window pays nothing for it.
    [[nodiscard]] QQuickWindow *window();
    // Shows the window and brings it to the front.
    void open();
    [[nodiscard]] bool isLoaded() const { return m_engine != nullptr; }
    // The screen rectangle something drawn above every window keeps for itself; empty: none.
    void keepClearOf(const QRectF &covered);

Q_SIGNALS:
    // The window was closed and its engine, views and images went with it.
    void released();

private:
    void ensureLoaded();
    void release();
    void updateClearance();
    // Destroys the engine with the window and its views.
    void dropScene();
    // Takes down the dialogs drawn inside `window` before the window itself goes.
    static void dropDrawnDialogs(QQuickWindow &window);

    LocalizationController &m_localization;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QRectF m_covered;
};
