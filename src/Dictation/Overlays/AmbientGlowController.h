// The glow strip's one owner: a 10 px click-through band along the top edge of the primary
// screen, above every window, on every desktop and never focused, drawn only while a compositor
// blends it. It follows the primary screen while shown and remembers the user's switch.
#pragma once

#include "Core/Clock.h"

#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class AmbientGlowModel;
class AmbientListenerService;
class AppState;
class EventLog;
class FaultReporter;
class QQuickView;
class SettingsStore;

class AmbientGlowController final : public QObject
{
    Q_OBJECT

public:
    // What the controller reads of the desktop.
    struct Desktop {
        // The primary screen's full frame; none without a screen.
        std::function<std::optional<QRect>()> primaryScreen;
        // A compositor blends translucent windows.
        std::function<bool()> compositing;
        // The application is the active one.
        std::function<bool()> appActive;
    };

    static constexpr int stripHeight = 10;

    AmbientGlowController(AppState &appState, AmbientListenerService *ambient, SettingsStore &settings,
                          Clock &clock, EventLog &log, FaultReporter &faults, Desktop desktop,
                          QObject *parent = nullptr);
    ~AmbientGlowController() override;

    // Shows the strip and stores the switch on; nothing while shown, or without a screen.
    void start();
    // Hides it and stores the switch off, shown or not.
    void stop();
    void toggle();

    [[nodiscard]] bool isShowing() const { return m_window != nullptr; }
    // None while stopped.
    [[nodiscard]] QQuickView *window() const { return m_window.get(); }
    [[nodiscard]] AmbientGlowModel *model() const { return m_model.get(); }
    // Where the strip belongs on `screen`.
    [[nodiscard]] static QRect stripFrame(const QRect &screen);

public Q_SLOTS:
    // Screens were added, removed, moved or resized.
    void screensChanged();
    // The application became active or stopped being so.
    void appActiveChanged();
    // A compositor started or went away: the strip shows only while one runs.
    void compositingChanged();

private:
    AppState &m_appState;
    AmbientListenerService *m_ambient;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;
    Desktop m_desktop;

    std::unique_ptr<AmbientGlowModel> m_model;
    std::unique_ptr<QQuickView> m_window;
    bool m_loggedNoCompositor = false;
};
