// The fuzz targets as the replay test sees them: each one's name and renamed entry point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct FuzzReplayTarget {
    const char *name;
    int (*testOneInput)(const uint8_t *data, size_t size);
};

[[nodiscard]] std::span<const FuzzReplayTarget> fuzzReplayTargets();
