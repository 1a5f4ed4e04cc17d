// The switches and tunables of the resource monitors. The CPU and memory tunables take the setting,
// then the environment variable, then the built-in value, raised to their floor; the stall
// monitor's keys carry no "nolvar." prefix and no environment variable.
#pragma once

#include "Core/Setting.h"

namespace CpuSpikeSettings
{
inline constexpr Setting<bool> loggingEnabled{"nolvar.perf.cpuSpikeLoggingEnabled", false};
inline constexpr TunableSetting thresholdPercent{"nolvar.perf.cpuSpikeThresholdPercent",
                                                 "NOLVAR_CPU_SPIKE_THRESHOLD_PERCENT", 50, 1};
inline constexpr TunableSetting sampleIntervalSeconds{"nolvar.perf.cpuSpikeSampleIntervalSeconds",
                                                      "NOLVAR_CPU_SPIKE_SAMPLE_INTERVAL_SECONDS", 10, 1};
inline constexpr TunableSetting cooldownSeconds{"nolvar.perf.cpuSpikeCooldownSeconds",
                                                "NOLVAR_CPU_SPIKE_COOLDOWN_SECONDS", 30, 1};
inline constexpr TunableSetting warmupSeconds{"nolvar.perf.cpuSpikeWarmupSeconds", "NOLVAR_CPU_SPIKE_WARMUP_SECONDS",
                                              5, 0};
}

namespace MemoryMonitorSettings
{
inline constexpr Setting<bool> loggingEnabled{"nolvar.perf.memoryLoggingEnabled", true};
// Without the setting, only the environment text "1" switches periodic events on.
inline constexpr Setting<bool> periodicSnapshotsEnabled{"nolvar.perf.memoryPeriodicSnapshotsEnabled", false};
inline constexpr char periodicSnapshotsEnvironmentName[] = "NOLVAR_MEMORY_PERIODIC_SNAPSHOTS";
inline constexpr TunableSetting snapshotIntervalSeconds{"nolvar.perf.memorySnapshotIntervalSeconds",
                                                        "NOLVAR_MEMORY_SNAPSHOT_INTERVAL_SECONDS", 30, 5};
inline constexpr TunableSetting processSpikeThresholdMB{"nolvar.perf.memoryProcessSpikeThresholdMB",
                                                        "NOLVAR_MEMORY_PROCESS_SPIKE_MB", 50, 5};
inline constexpr TunableSetting processSpikeWindowSeconds{"nolvar.perf.memoryProcessSpikeWindowSeconds",
                                                          "NOLVAR_MEMORY_PROCESS_SPIKE_WINDOW_SECONDS", 60, 10};
inline constexpr TunableSetting systemFreeFloorMB{"nolvar.perf.memorySystemFreeFloorMB",
                                                  "NOLVAR_MEMORY_SYSTEM_FREE_FLOOR_MB", 200, 50};
inline constexpr TunableSetting swapPressureCeilingMB{"nolvar.perf.memorySwapPressureCeilingMB",
                                                      "NOLVAR_MEMORY_SWAP_CEILING_MB", 5120, 256};
inline constexpr TunableSetting compressorPressureCeilingMB{"nolvar.perf.memoryCompressorPressureCeilingMB",
                                                            "NOLVAR_MEMORY_COMPRESSOR_CEILING_MB", 2048, 256};
inline constexpr TunableSetting cooldownSeconds{"nolvar.perf.memoryCooldownSeconds", "NOLVAR_MEMORY_COOLDOWN_SECONDS",
                                                60, 5};
inline constexpr TunableSetting warmupSeconds{"nolvar.perf.memoryWarmupSeconds", "NOLVAR_MEMORY_WARMUP_SECONDS", 5, 0};
}

// Each number is used only when finite and above 0; anything else reads as its built-in value.
namespace MainThreadStallSettings
{
inline constexpr Setting<bool> loggingEnabled{"perfMainThreadStallLoggingEnabled", false};
inline constexpr Setting<double> sampleIntervalSeconds{"perfMainThreadStallSampleIntervalSec", 0.5};
inline constexpr Setting<double> stallThresholdMs{"perfMainThreadStallThresholdMs", 100};
inline constexpr Setting<double> cooldownSeconds{"perfMainThreadStallCooldownSec", 5};
}
