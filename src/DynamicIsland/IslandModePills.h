// The listen-mode pills of the hovered island: the global mode and the three a host may be set
// to, the one in force for the frontmost host marked.
#pragma once

#include "DynamicIsland/IslandModels.h"

#include <QList>

class AlwaysListenModeResolver;
class FocusedAppService;
class PerAppSettingsService;

class IslandModePills final
{
public:
    // Each outlives the pills.
    IslandModePills(FocusedAppService &focusedApp, AlwaysListenModeResolver &listenModes,
                    PerAppSettingsService &perApp);

    [[nodiscard]] const QList<IslandModeOption> &options() const { return m_options; }
    // Works the pills out again, each labelled in the interface language; true when they changed.
    bool recompute();

private:
    FocusedAppService &m_focusedApp;
    AlwaysListenModeResolver &m_listenModes;
    PerAppSettingsService &m_perApp;
    QList<IslandModeOption> m_options;
};
