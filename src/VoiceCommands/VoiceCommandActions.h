// What a built-in command asks the executor to do with the volume, the front window or the system.
#pragma once

enum class VolumeAction { up, down, max, mute };
enum class WindowAction { leftHalf, rightHalf, maximize, center, minimize, close, hideApp, toggleFullScreen };
enum class SystemAction { lockScreen, displaySleep, brightnessUp, brightnessDown };
