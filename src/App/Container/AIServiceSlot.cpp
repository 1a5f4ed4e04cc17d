#include "App/Container/Container.h"

#include "Networking/AIService.h"
#include "Networking/BackendSchemaTransport.h"

AIService &Container::aiService()
{
    return m_slots.slot<AIService>("aiService", [this] {
        BackendClient &client = backendClient();
        static BackendSchemaTransport transport(client);

        AIService::Dependencies dependencies;
        dependencies.transport = &transport;
        dependencies.backendClient = &client;
        dependencies.localTranscription = &localTranscriptionProvider();
        dependencies.memory = &memoryDiagnostics();
        // Without an upload preparation every recording reads as unreadable; the audio-file
        // library supplies it where the container wires audio.
        return std::make_unique<AIService>(eventLog(), faultReporter(), std::move(dependencies));
    });
}
