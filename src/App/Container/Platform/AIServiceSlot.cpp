#include "App/Container/Container.h"

#include "Networking/AIService.h"
#include "Networking/BackendSchemaTransport.h"

NetworkRequesting &Container::aiTransport()
{
    return m_slots.slot<BackendSchemaTransport>("aiTransport",
                                                [this] { return std::make_unique<BackendSchemaTransport>(backendClient()); });
}

AIService &Container::aiService()
{
    return m_slots.slot<AIService>("aiService", [this] {
        AIService::Dependencies dependencies;
        dependencies.transport = &aiTransport();
        dependencies.backendClient = &backendClient();
        dependencies.localTranscription = &localTranscriptionProvider();
        dependencies.memory = &memoryDiagnostics();
        dependencies.audio = &audioUploadPreparation();
        return std::make_unique<AIService>(std::move(dependencies), clock(), eventLog(), faultReporter());
    });
}
