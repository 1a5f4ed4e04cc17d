// The outcome of a recorder operation: its value, or the AudioRecorderError that refused it.
#pragma once

#include "Core/Outcome.h"
#include "Voice/Input/Recording/AudioRecorderError.h"

template<typename T>
using RecorderResult = Outcome<T, AudioRecorderError>;
