#include "App/Container/Container.h"

#include "Dictation/Overlays/GeekHUDController.h"
#include "Dictation/Overlays/GeekHUDModel.h"
#include "Platform/X11/X11Connection.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Diagnostics/BugReportService.h"
#include "Voice/Monitors/MemoryWatchdogService.h"
#include "Voice/Retry/RetryService.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

GeekHUDController &Container::geekHUDController()
{
    return m_slots.slot<GeekHUDController>("geekHUDController", [this] {
        X11Connection &x11 = x11Connection();
        FocusedAppService &focus = focusedAppService();
        RetryService &retries = retryService();
        BugReportService &reports = bugReportService();
        MemoryWatchdogService &memory = memoryWatchdogService();
        auto model = std::make_unique<GeekHUDModel>(
            appState(), continuousDictationCoordinator(), dictationModeController(), settings(), processMetricsProbe(),
            debugLogService(), clock(), eventLog(),
            GeekHUDModel::Actions{[&focus] { return focus.liveFrontmost(); },
                                  [&retries](const DebugEvent &event) { return retries.retry(event); },
                                  [&reports] { return reports.sendRecentReport(); },
                                  [&memory] { return int(memory.state()); }});
        return std::make_unique<GeekHUDController>(
            std::move(model), settings(), clock(), eventLog(), faultReporter(),
            GeekHUDController::Desktop{
                []() -> std::optional<QRect> {
                    QScreen *screen = QGuiApplication::primaryScreen();
                    return screen != nullptr ? std::optional<QRect>(screen->geometry()) : std::nullopt;
                },
                [] {
                    QList<QRect> areas;
                    QScreen *primary = QGuiApplication::primaryScreen();
                    if (primary != nullptr)
                        areas.append(primary->availableGeometry());
                    for (QScreen *screen : QGuiApplication::screens())
                        if (screen != primary)
                            areas.append(screen->availableGeometry());
                    return areas;
                },
                [&x11] { return x11.primaryButtonDown(); },
                [&x11](QWindow *window) { x11.showOnAllDesktops(window->winId()); }});
    });
}
