#include "Apps/Capabilities/QueryExtractionService.h"

#include "Apps/Capabilities/FoundationModelsSafety.h"
#include "Core/SettingsStore.h"
#include "Platform/LanguageModel/LanguageModel.h"

using namespace Qt::StringLiterals;

QueryExtractionService::QueryExtractionService(SettingsStore &settings, LanguageModel &model, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_model(model)
{
}

QueryExtractionService::~QueryExtractionService() = default;

bool QueryExtractionService::gateOpen() const
{
    return m_settings.get(FoundationModelsSafety::isEnabled);
}

QCoro::Task<QString> QueryExtractionService::extractContextual(QString voiceCommand, QStringList visibleChats,
                                                               QStringList recentDictations)
{
    const QString command = voiceCommand.trimmed();
    if (command.isEmpty())
        co_return QString();
    if (visibleChats.isEmpty() && recentDictations.isEmpty()) {
        const QString query = co_await extractQuery(command);
        co_return query;
    }
    if (!gateOpen())
        co_return regexExtract(command);
    const std::optional<QString> answer = co_await tryContextualFoundationModels(command, visibleChats, recentDictations);
    if (!answer || answer->isEmpty())
        co_return regexExtract(command);
    if (visibleChats.contains(*answer))
        co_return *answer;
    const QString lowered = answer->toLower();
    for (const QString &title : std::as_const(visibleChats)) {
        if (title.toLower() == lowered)
            co_return title;
    }
    co_return *answer;
}

QCoro::Task<QString> QueryExtractionService::extractQuery(QString voiceCommand)
{
    const QString command = voiceCommand.trimmed();
    if (command.isEmpty())
        co_return QString();
    if (!gateOpen())
        co_return regexExtract(command);
    const std::optional<QString> answer = co_await tryFoundationModels(command);
    if (!answer || answer->isEmpty())
        co_return regexExtract(command);
    co_return *answer;
}

QCoro::Task<std::optional<CapabilityClassification>>
QueryExtractionService::classifyCapability(QString transcript, QString appDisplayName, QSet<CapabilityKind> enabledKinds)
{
    const QString trimmed = transcript.trimmed();
    // Classification has no fallback: without the model nothing is a command.
    if (trimmed.isEmpty() || enabledKinds.isEmpty() || !gateOpen())
        co_return std::nullopt;
    const auto classification = co_await tryClassifyWithFoundationModels(trimmed, appDisplayName, enabledKinds);
    co_return classification;
}

QCoro::Task<std::optional<QString>> QueryExtractionService::ask(QString instructions, QString prompt, bool reuseSession)
{
    if (!m_model.isAvailable())
        co_return std::nullopt;
    std::unique_ptr<LanguageModelSession> fresh;
    LanguageModelSession *session = nullptr;
    if (reuseSession) {
        if (!m_cachedSession)
            m_cachedSession = m_model.createSession(instructions);
        session = m_cachedSession.get();
    } else {
        fresh = m_model.createSession(instructions);
        session = fresh.get();
    }
    if (session == nullptr)
        co_return std::nullopt;
    const std::optional<QString> answer = co_await session->respond(prompt);
    if (!answer)
        co_return std::nullopt;
    co_return answer->trimmed();
}

QCoro::Task<std::optional<QString>> QueryExtractionService::tryFoundationModels(QString text)
{
    const std::optional<QString> answer = co_await ask(keywordInstructions, text, true);
    if (!answer)
        co_return std::nullopt;
    co_return withoutQuotes(*answer);
}

QCoro::Task<std::optional<QString>> QueryExtractionService::tryContextualFoundationModels(QString voiceCommand,
                                                                                          QStringList visibleChats,
                                                                                          QStringList recentDictations)
{
    const QString prompt = buildContextualPrompt(voiceCommand, visibleChats, recentDictations);
    const std::optional<QString> answer = co_await ask(contextualInstructions, prompt, false);
    if (!answer)
        co_return std::nullopt;
    co_return withoutQuotes(*answer);
}

QCoro::Task<std::optional<CapabilityClassification>>
QueryExtractionService::tryClassifyWithFoundationModels(QString transcript, QString appDisplayName,
                                                        QSet<CapabilityKind> enabledKinds)
{
    const QString prompt = buildClassificationPrompt(transcript, appDisplayName, enabledKinds);
    const std::optional<QString> answer = co_await ask(classificationInstructions, prompt, false);
    if (!answer)
        co_return std::nullopt;
    co_return parseClassificationOutput(*answer);
}
