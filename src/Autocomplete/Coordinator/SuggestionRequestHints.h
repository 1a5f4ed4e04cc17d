// What a suggestion request carries besides the typed context: the language the context reads in,
// and the user's latest dictations into the same application as examples of how they write there.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ModelContainer;

class SuggestionRequestHints
{
public:
    // How many past dictations a request carries at the most.
    static constexpr int recentExampleLimit = 30;

    // `modelContainer` may be null: requests then carry no examples.
    explicit SuggestionRequestHints(ModelContainer *modelContainer);

    // The script of the first letters that name one (Cyrillic, Hebrew, Arabic, kana, CJK, Hangul),
    // else the interface language; none under the C locale.
    [[nodiscard]] static std::optional<QString> inferLanguageFromContext(const QString &context);
    // The newest non-empty polished texts dictated into `applicationID`, newest first.
    [[nodiscard]] QStringList recentExamples(const QString &applicationID, int limit) const;

private:
    ModelContainer *m_modelContainer;
};
