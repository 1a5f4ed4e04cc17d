#include "App/Container/PlatformSlots.h"

#include "Platform/AudioFiles/WavUploadPreparation.h"

AudioUploadPreparing &PlatformSlots::audioUploadPreparation()
{
    return m_slots.slot<WavUploadPreparation>("audioUploadPreparation",
                                              [] { return std::make_unique<WavUploadPreparation>(); });
}
