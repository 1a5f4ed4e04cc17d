/*
 * Wires the service to the started backend client through raw pointers; the harness keeps
 * ownership and must outlive the service.
 */
#include "support/AIServiceHarness.h"

bool AIServiceHarness::startService()
{
    if (!start())
        return false;
    transport = std::make_unique<BackendSchemaTransport>(*client);
    AIService::Dependencies dependencies;
    dependencies.transport = transport.get();
    dependencies.backendClient = client.get();
    dependencies.localTranscription = &local;
    dependencies.audio = uploadOverride ? uploadOverride : &audio;
    dependencies.memory = &memory;
    dependencies.streamingNetwork = loopbackNetwork();
    // Read at each call, so a test can change the secret after the start.
    dependencies.appSecret = [this] { return appSecret; };
    service = std::make_unique<AIService>(std::move(dependencies), clock, eventLog, faultReporter);
    return true;
}

AIServiceHarness::~AIServiceHarness()
{
    // The service points at the transport, so it goes first.
    service.reset();
    transport.reset();
}
