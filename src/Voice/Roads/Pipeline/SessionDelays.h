// How long each step of a dictation session may take or stays on screen, shared by the parts
// that arm its timers.
#pragma once

#include <QtGlobal>

namespace SessionDelays
{
inline constexpr qint64 manualHandoffMs = 150;
inline constexpr qint64 autoCloseHandoffMs = 80;
inline constexpr qint64 recorderStartWatchdogMs = 8'000;
inline constexpr qint64 processingWatchdogMs = 30'000;
inline constexpr qint64 errorFadeMs = 2'500;
inline constexpr qint64 resultFadeMs = 4'000;
// A release before the recorder ran still yields this much audio.
inline constexpr qint64 minimumCaptureMs = 550;
}
