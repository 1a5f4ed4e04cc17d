/*
 * Derives two hints for a suggestion request: a language code read off the typed text, and texts
 * fetched from the dictation store. The language half is static and touches no stored data, while
 * the example half opens a new model context on each call. The container is only borrowed, so it
 * must outlive this object.
 */
#include "Autocomplete/Coordinator/SuggestionRequestHints.h"

#include "Models/KeyboardDictation.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

#include <QLocale>

using namespace Qt::StringLiterals;

SuggestionRequestHints::SuggestionRequestHints(ModelContainer *modelContainer)
    : m_modelContainer(modelContainer)
{
}

std::optional<QString> SuggestionRequestHints::inferLanguageFromContext(const QString &context)
{
    // The first scalar inside a listed range decides: "OK, Привет" gives "ru", since Latin letters
    // and punctuation match no range.
    for (const char32_t scalar : context.toUcs4()) {
        if (scalar >= 0x0400 && scalar <= 0x04FF)
            return u"ru"_s;
        if (scalar >= 0x0590 && scalar <= 0x05FF)
            return u"he"_s;
        if (scalar >= 0x0600 && scalar <= 0x06FF)
            return u"ar"_s;
        if (scalar >= 0x3040 && scalar <= 0x30FF)
            return u"ja"_s;
        if (scalar >= 0x4E00 && scalar <= 0x9FFF)
            return u"zh"_s;
        if (scalar >= 0xAC00 && scalar <= 0xD7AF)
            return u"ko"_s;
    }
    const QString code = QLocale().name().section(u'_', 0, 0);
    if (code.isEmpty() || code == u"C"_s)
        return std::nullopt;
    return code;
}

QStringList SuggestionRequestHints::recentExamples(const QString &applicationID, int limit) const
{
    if (m_modelContainer == nullptr)
        return {};
    const auto context = m_modelContainer->makeContext();
    StoreError error;
    // The limit counts fetched records, before those with an empty text are skipped: 30 records of
    // which 4 are empty give 26 examples.
    const auto records = context->fetch<KeyboardDictation>(
        FetchDescriptor{Predicate::equal(KeyboardDictation::HostApplicationID, applicationID),
                        {SortDescriptor{KeyboardDictation::CreatedAt, false}},
                        limit},
        &error);
    QStringList examples;
    for (const auto &record : records) {
        if (const QString text = record->polishedText(); !text.isEmpty())
            examples.append(text);
    }
    return examples;
}
