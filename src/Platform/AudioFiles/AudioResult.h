// The outcome of an audio-file operation: its value, or the AudioFileError that stopped it.
#pragma once

#include "Core/Outcome.h"
#include "Platform/AudioFiles/AudioFileError.h"

template<typename T>
using AudioResult = Outcome<T, AudioFileError>;
