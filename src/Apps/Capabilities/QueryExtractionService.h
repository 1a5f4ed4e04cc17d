// Turns a spoken capability command into what to look for in the application (a chat title or a
// few keywords), and asks the device's language model whether a transcript is such a command.
#pragma once

#include "Apps/Capabilities/CapabilityClassification.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

class LanguageModel;
class LanguageModelSession;
class SettingsStore;

class QueryExtractionService final : public QObject
{
    Q_OBJECT

public:
    // Leading words dropped by the fallback, tested in this order.
    static const QStringList leadingDropPrefixes;
    static const QString keywordInstructions;
    static const QString contextualInstructions;
    static const QString classificationInstructions;

    QueryExtractionService(SettingsStore &settings, LanguageModel &model, QObject *parent = nullptr);
    ~QueryExtractionService() override;

    // The visible chat title (as written there) or keywords the command names; "" for an empty command.
    QCoro::Task<QString> extractContextual(QString voiceCommand, QStringList visibleChats,
                                           QStringList recentDictations);
    // Search keywords of the command; "" for an empty command.
    QCoro::Task<QString> extractQuery(QString voiceCommand);
    // Whether the transcript commands one of the enabled capabilities; none without the model.
    QCoro::Task<std::optional<CapabilityClassification>> classifyCapability(QString transcript, QString appDisplayName,
                                                                            QSet<CapabilityKind> enabledKinds);

    [[nodiscard]] static QString buildContextualPrompt(const QString &voiceCommand, const QStringList &visibleChats,
                                                       const QStringList &recentDictations);
    [[nodiscard]] static QString buildClassificationPrompt(const QString &transcript, const QString &appDisplayName,
                                                           const QSet<CapabilityKind> &enabledKinds);
    [[nodiscard]] static std::optional<CapabilityClassification> parseClassificationOutput(const QString &output);
    // Drops leading prepositions and articles, again and again; the input as given when nothing is left.
    [[nodiscard]] static QString regexExtract(const QString &text);

private:
    // The answer without the quotes, apostrophes and backquotes a model likes to wrap it in.
    [[nodiscard]] static QString withoutQuotes(const QString &text);
    // The developer switch is on (the model's own availability is asked separately).
    [[nodiscard]] bool gateOpen() const;
    // The model's answer, trimmed of white space; none when it is unavailable or failed.
    QCoro::Task<std::optional<QString>> ask(QString instructions, QString prompt, bool reuseSession);
    QCoro::Task<std::optional<QString>> tryFoundationModels(QString text);
    QCoro::Task<std::optional<QString>> tryContextualFoundationModels(QString voiceCommand, QStringList visibleChats,
                                                                      QStringList recentDictations);
    QCoro::Task<std::optional<CapabilityClassification>>
    tryClassifyWithFoundationModels(QString transcript, QString appDisplayName, QSet<CapabilityKind> enabledKinds);

    SettingsStore &m_settings;
    LanguageModel &m_model;
    // The keyword session, made on first use and kept for the life of the service.
    std::unique_ptr<LanguageModelSession> m_cachedSession;
};
