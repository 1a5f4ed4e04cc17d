/*
 * Sets up the service and carries the calls that send no audio: polish, the two yes-or-no style
 * classifications and the warm-up. Plain requests go through the schema transport, while streaming
 * and its probe use a separate network manager made on first use. Polish lets errors through, but
 * the classifications turn them into an empty optional.
 */
#include "Networking/AIService.h"

#include "Core/AppConstants.h"
#include "Core/Clock.h"
#include "Core/GraphemeText.h"
#include "Networking/BackendClient.h"
#include "Networking/EndpointURL.h"
#include "Networking/NetworkRequesting.h"
#include "Networking/PolishStream.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

AIService::AIService(Dependencies dependencies, Clock &clock, EventLog &eventLog, FaultReporter &faultReporter,
                     QObject *parent)
    : QObject(parent)
    , m_eventLog(eventLog)
    , m_faultReporter(faultReporter)
    , m_deps(std::move(dependencies))
    , m_clock(clock)
{
    // Required: the request methods dereference the transport without a check.
    Q_ASSERT(m_deps.transport);
    // Filled in once here, since polishStreamed() calls it untested and an empty std::function
    // would throw.
    if (!m_deps.appSecret)
        m_deps.appSecret = &AppConstants::aiAppSecret;
}

AIService::~AIService() = default;

// A 10 s recording gets 10 × 0.8 + 4 = 12 s, returned as 12000. Up to 5 s the floor of 8 s holds.
qint64 AIService::transcriptionBudgetMs(qint64 durationMs)
{
    const double seconds = std::max(8.0, double(durationMs) / 1000.0 * 0.8 + 4.0);
    return qint64(std::llround(seconds * 1000.0));
}

// A 10 s recording gets 16 s; up to 5 s the floor of 12 s holds.
qint64 AIService::dictationBudgetMs(qint64 durationMs)
{
    const double seconds = std::max(12.0, double(durationMs) / 1000.0 * 0.8 + 8.0);
    return qint64(std::llround(seconds * 1000.0));
}

QCoro::Task<MessageGenerationResult> AIService::polish(PolishRequest request)
{
    // Kept in the coroutine's frame, so it outlives the awaited call.
    const MessageGenerationInput input = MessageGenerationInput::from(request);
    QCoro::Task<MessageGenerationResult> call =
        SchemaCall::request<MessageGenerationResult>(*m_deps.transport, u"message_generation"_s, std::nullopt, input);
    co_return co_await std::move(call);
}

std::shared_ptr<PolishStream> AIService::polishStreamed(const PolishRequest &request)
{
    PolishStream::Setup setup;
    // Encoded before returning, so the stream does not depend on the caller's request object.
    setup.body = RequestInput::encode(u"message_generation"_s, std::nullopt, MessageGenerationInput::from(request));
    setup.secret = m_deps.appSecret();
    setup.backendClient = m_deps.backendClient;
    if (m_deps.backendClient)
        setup.url = EndpointURL::append(m_deps.backendClient->baseURL(), u"v2/ai/stream"_s);
    // Without a backend client the address stays empty and the network null.
    setup.network = m_deps.backendClient ? &streamingNetwork() : nullptr;
    return PolishStream::start(std::move(setup));
}

QCoro::Task<std::optional<VoiceCommandIntentResult>> AIService::classifyVoiceCommandIntent(VoiceCommandIntentInput input)
{
    std::optional<VoiceCommandIntentResult> answer;
    try {
        QCoro::Task<VoiceCommandIntentResult> call = SchemaCall::request<VoiceCommandIntentResult>(
            *m_deps.transport, u"voice_command_intent"_s, std::nullopt, std::move(input));
        answer = co_await std::move(call);
    } catch (...) {
        // A malformed or missing answer is the same to the router as an unreachable backend.
    }
    co_return answer;
}

QCoro::Task<std::optional<IsDirectedAtAssistantResult>> AIService::checkDirected(QString transcript,
                                                                                 std::optional<QString> precedingContext)
{
    // Only the transcript is cut to the limit; the preceding context is passed on as received.
    const IsDirectedAtAssistantInput input{
        GraphemeText::truncated(transcript, IsDirectedAtAssistantInput::kTranscriptLimit), std::move(precedingContext)};
    std::optional<IsDirectedAtAssistantResult> answer;
    try {
        QCoro::Task<IsDirectedAtAssistantResult> call = SchemaCall::request<IsDirectedAtAssistantResult>(
            *m_deps.transport, u"is_directed_at_assistant"_s, std::nullopt, input);
        answer = co_await std::move(call);
    } catch (...) {
        // No answer lets the wake trigger go on.
    }
    co_return answer;
}

QCoro::Task<> AIService::prewarmTransport()
{
    if (!m_deps.backendClient)
        co_return;
    // QCoro tasks start when called, so this connection opens while the probe below runs; both are
    // awaited before the end.
    QCoro::Task<> connection = m_deps.backendClient->prewarmConnection();

    const qint64 now = m_clock.monotonicMs();
    // The interval counts from the last probe's start, whatever its outcome: after one at 100000
    // ms, a call at 159999 sends nothing and one at 160000 sends again.
    if (!m_lastStreamPrewarmAtMs || now - *m_lastStreamPrewarmAtMs >= kStreamPrewarmIntervalMs) {
        // Set before the probe leaves, so a second call meanwhile sends nothing.
        m_lastStreamPrewarmAtMs = now;
        const QNetworkRequest probe =
            HttpExchange::makeRequest(EndpointURL::append(m_deps.backendClient->baseURL(), u"healthz"_s));
        const QByteArray method = "GET";
        const QByteArray noBody;
        QCoro::Task<HttpAnswer> sent =
            HttpExchange::send(streamingNetwork(), m_clock, probe, method, noBody, kStreamPrewarmTimeoutMs);
        co_await std::move(sent);
    }
    co_await std::move(connection);
}

QNetworkAccessManager &AIService::streamingNetwork()
{
    // Probe and streams must share this manager, because Qt keeps open connections per manager.
    // The service is passed as its parent.
    if (!m_streamingNetwork)
        m_streamingNetwork = m_deps.streamingNetwork ? m_deps.streamingNetwork(this) : new QNetworkAccessManager(this);
    return *m_streamingNetwork;
}
