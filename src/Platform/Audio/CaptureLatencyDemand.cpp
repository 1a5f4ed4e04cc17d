#include "Platform/Audio/CaptureLatencyDemand.h"

void CaptureLatencyDemand::setLowLatencyNeeded(bool needed)
{
    if (needed == m_needed)
        return;
    m_needed = needed;
    Q_EMIT cycleChanged(cycleMs());
}
