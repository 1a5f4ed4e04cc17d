#include "App/Container/Container.h"

#include "Platform/AudioFiles/WavUploadPreparation.h"

AudioUploadPreparing &Container::audioUploadPreparation()
{
    return m_slots.slot<WavUploadPreparation>("audioUploadPreparation",
                                              [] { return std::make_unique<WavUploadPreparation>(); });
}
