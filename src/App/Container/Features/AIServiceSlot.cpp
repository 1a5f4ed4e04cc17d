/*
 * Wires the AI service and the transport for its requests. The transport is built on the backend
 * client, which the service also receives directly, so a change of that client touches both.
 */
#include "App/Container/FeatureSlots.h"

#include "Networking/AIService.h"
#include "Networking/BackendSchemaTransport.h"

NetworkRequesting &FeatureSlots::aiTransport()
{
    // The slot holds the concrete transport, while callers see only NetworkRequesting.
    return m_slots.slot<BackendSchemaTransport>("aiTransport",
                                                [this] { return std::make_unique<BackendSchemaTransport>(backendClient()); });
}

AIService &FeatureSlots::aiService()
{
    return m_slots.slot<AIService>("aiService", [this] {
        // Each of the five members takes the address of a reference returned by an accessor, so
        // none is null. The service borrows these objects and does not own them.
        AIService::Dependencies dependencies;
        dependencies.transport = &aiTransport();
        dependencies.backendClient = &backendClient();
        dependencies.localTranscription = &localTranscriptionProvider();
        dependencies.memory = &memoryDiagnostics();
        dependencies.audio = &audioUploadPreparation();
        return std::make_unique<AIService>(std::move(dependencies), clock(), eventLog(), faultReporter());
    });
}
