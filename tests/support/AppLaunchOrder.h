// What a launch of the application writes to its journal: the steps a launch takes, in the order
// it takes them, and the order things stop in. The launch tests compare against these.
#pragma once

#include <QStringList>

namespace AppLaunchOrder
{
using namespace Qt::StringLiterals;

inline const QStringList launchSteps{
    u"crash_reporting"_s,         u"acoustic_lane_quarantine"_s, u"user_binding_and_analytics"_s,
    u"session_restore"_s,         u"diagnostics_upload"_s,       u"process_start_time"_s,
    u"health_registration"_s,     u"silence_setting_migration"_s, u"dictation_preflight"_s,
    u"observers"_s,               u"permission_watcher"_s,       u"mic_mode_detection"_s,
    u"network_reachability"_s,    u"autocomplete_switch"_s,      u"settings_migrations"_s,
    u"listening_mode_routing"_s,
    u"dictation_readiness"_s,     u"island_panel"_s,             u"dictation_coordinator"_s,
    u"clipboard_hotkeys"_s,
    u"liveness_watchdog"_s,       u"updater"_s,                  u"forced_update_gate"_s,
    u"speaker_model_warmup"_s,    u"dictionary"_s,               u"environment_mode_home"_s,
};
inline const QStringList terminationSteps{
    u"autocomplete"_s,     u"dictation_coordinator"_s, u"listening_mode_routing"_s,
    u"secondary_stream"_s, u"end_word_watcher"_s,      u"clipboard_hotkeys"_s,
    u"island"_s,           u"ambient_listener"_s,      u"runtime_diagnostics"_s,
    u"input_bus"_s,        u"environment_monitor"_s,   u"liveness_watchdog"_s,
};
}
