/*
 * Copies the wake-word detector's state, path label and counters into the snapshot's fields.
 */
#include "Voice/Diagnostics/RuntimeSnapshotReadings.h"

// Overwrites the fields assigned below; the wakeAi ones are left alone and keep their empty and 0
// defaults unless set elsewhere.
void RuntimeSnapshotReadings::readWakeDetector(const WakeWordDetectorService &wake)
{
    wakeState = wake.state();
    wakeUsingOnDeviceRecognition = wake.usingOnDeviceRecognition();
    wakePathLabel = wake.wakeWordPathLabel();
    wakeRecognizerProgressCount = wake.recognizerProgressCount();
    wakeBufferCount = wake.bufferCount();
    wakeTextInputProgressCount = wake.textInputProgressCount();
    wakeTextInputGenerationRevision = wake.textInputGenerationRevision();
    wakeMusicClassifierSuppressing = wake.musicClassifierSuppressing();
    wakePartialCount = wake.partialCount();
    wakeMatchCount = wake.matchCount();
}
