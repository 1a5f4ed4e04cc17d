/*
 * Holds the process start time in one atomic that only the first caller sets, and bounds stored
 * owner-voice thresholds.
 */
#include "Voice/SpeakerVerifierService.h"

#include <QDateTime>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace
{
std::atomic<qint64> processLaunchMs{0};
}

void SpeakerVerifierService::recordProcessLaunch()
{
    qint64 unset = 0;
    processLaunchMs.compare_exchange_strong(unset, QDateTime::currentMSecsSinceEpoch());
}

double SpeakerVerifierService::sanitizedThreshold(double threshold)
{
    // Tested first because std::clamp would hand NaN straight back and turn infinity into 0.95.
    if (!std::isfinite(threshold))
        return 0.74;
    return std::clamp(threshold, 0.70, 0.95);
}
