/*
 * Supplies the gain normalizer as one WavLevelNormalizer, built on first read.
 */
#include "App/Container/Container.h"

#include "Voice/Pipeline/WavLevelNormalizer.h"

AudioGainNormalizing &Container::audioGainNormalizer()
{
    return m_slots.slot<WavLevelNormalizer>("audioGainNormalizer", [] { return std::make_unique<WavLevelNormalizer>(); });
}
