/*
 * Defines the category that Resampler's warnings are logged under.
 */
#include "Platform/AudioFiles/AudioFilesLogging.h"

Q_LOGGING_CATEGORY(lcAudioFiles, "nolvar.audiofiles")
