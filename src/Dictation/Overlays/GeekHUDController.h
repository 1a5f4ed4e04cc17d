// The heads-up display's one owner: a small window on top of the others and on every desktop that
// takes clicks without taking the focus, opened at the place the user last dragged it to (or near
// the primary screen's bottom-right corner), sized to its layout's content. It never resizes or
// saves its place while the primary button is held, so a drag is never fought.
#pragma once

#include "Core/Clock.h"
#include "Dictation/Overlays/GeekHUDPlacement.h"

#include <QList>
#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class EventLog;
class FaultReporter;
class GeekHUDModel;
class QQuickView;
class QWindow;
class SettingsStore;

class GeekHUDController final : public QObject
{
    Q_OBJECT

public:
    struct Desktop {
        // The primary screen's full frame; none without a screen.
        std::function<std::optional<QRect>()> primaryScreen;
        // Each screen's free area (without panels and docks), the primary one first.
        std::function<QList<QRect>()> availableAreas;
        std::function<bool()> primaryButtonDown;
        // Puts the shown window on every desktop.
        std::function<void(QWindow *)> makeSticky;
    };

    static constexpr qint64 persistDelayMs = 120;
    static constexpr qint64 mousePollMs = 40;
    static constexpr int mousePolls = 150;

    // The model is built by the caller and owned by the controller from here on.
    GeekHUDController(std::unique_ptr<GeekHUDModel> model, SettingsStore &settings, Clock &clock, EventLog &log,
                      FaultReporter &faults, Desktop desktop, QObject *parent = nullptr);
    ~GeekHUDController() override;

    // Shows the display and stores the switch on; nothing once shown.
    void start();
    [[nodiscard]] bool isShowing() const { return m_window != nullptr; }
    [[nodiscard]] QQuickView *window() const { return m_window.get(); }
    [[nodiscard]] GeekHUDModel *model() const { return m_model.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] GeekHUDPlacement::Layout currentLayout() const;
    void resizeIfLayoutChanged();
    void scheduleResize();
    void resizePass(quint64 generation, int pass);
    void applySize();
    void schedulePositionPersist();
    // Calls `then(true)` once the primary button is up, polling every 40 ms, or `then(false)` after
    // `polls` polls; nothing once `generation` is no longer `current`.
    void whenButtonUp(const quint64 &current, quint64 generation, int polls, std::function<void(bool)> then);

    std::unique_ptr<GeekHUDModel> m_model;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;
    Desktop m_desktop;

    std::unique_ptr<QQuickView> m_window;
    std::optional<GeekHUDPlacement::Layout> m_lastLayout;
    quint64 m_resizeGeneration = 0;
    quint64 m_persistGeneration = 0;
};
