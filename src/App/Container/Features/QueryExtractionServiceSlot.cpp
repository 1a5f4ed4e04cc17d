#include "App/Container/FeatureSlots.h"

#include "Apps/Capabilities/QueryExtractionService.h"

QueryExtractionService &FeatureSlots::queryExtractionService()
{
    return m_slots.slot<QueryExtractionService>("queryExtractionService", [this] {
        return std::make_unique<QueryExtractionService>(settings(), languageModel());
    });
}
