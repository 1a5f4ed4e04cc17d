#include "App/Container/Container.h"

#include "Apps/Capabilities/QueryExtractionService.h"

QueryExtractionService &Container::queryExtractionService()
{
    return m_slots.slot<QueryExtractionService>("queryExtractionService", [this] {
        return std::make_unique<QueryExtractionService>(settings(), languageModel());
    });
}
