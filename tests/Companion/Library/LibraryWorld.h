// A store on disk, a manual clock, a recording log and the real suggestion service: what the
// library's models reach, with helpers to put dictionary entries and suggestions in the store.
#pragma once

#include "Core/SettingsStore.h"
#include "Models/DictionaryEntry.h"
#include "Models/DictionarySuggestion.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "Models/UserCalendar.h"
#include "Suggestions/DictionarySuggestionService.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/TemporaryStore.h"

#include <QTimeZone>
#include <QUuid>

// Puts records straight into the main context of a temporary store and saves each one at once, so
// a model over the store finds them without a further call. Ages are minutes counted back from the
// manual clock, which makes any order by time explicit and repeatable. Each helper returns the
// live record, so a test can change it in place and save again through main().
struct LibraryWorld {
    ModelContext &main() { return store.container().mainContext(); }

    // Saved at once; `minutesAgo` orders them (newest first is the smallest).
    std::shared_ptr<DictionaryEntry> addEntry(const QString &term, const QString &replacement, int minutesAgo,
                                              const QString &sourceRaw = QStringLiteral("taught"),
                                              const QString &categoryRaw = {}, const QString &aliases = {},
                                              const QString &soundsLike = {})
    {
        auto entry = std::make_shared<DictionaryEntry>();
        entry->setTerm(term);
        entry->setReplacement(replacement);
        // At the starting time of 12:00 UTC, minutesAgo 5 gives 11:55. Entries with equal ages
        // share a timestamp, so a test of their order needs different ones.
        entry->setAddedAt(clock.now().addSecs(-60 * minutesAgo));
        entry->setSourceRaw(sourceRaw);
        entry->setCategoryRaw(categoryRaw);
        entry->setAliases(aliases);
        entry->setSoundsLike(soundsLike);
        main().insert(entry);
        main().save();
        return entry;
    }

    std::shared_ptr<DictionarySuggestion> addSuggestion(const QString &candidate, const QString &replacement,
                                                        int minutesAgo, const QList<QDateTime> &seen = {})
    {
        // Starts as pending, the state that the deck and the pending count look for.
        auto suggestion = std::make_shared<DictionarySuggestion>(
            QUuid::createUuid(), candidate, replacement, DictionarySuggestion::Kind::replacement, seen,
            clock.now().addSecs(-60 * minutesAgo), DictionarySuggestion::Status::pending, std::nullopt);
        main().insert(suggestion);
        main().save();
        return suggestion;
    }

    // Saved at once; `minutesAgo` is the last edit (newest first is the smallest).
    std::shared_ptr<Snippet> addSnippet(const QString &trigger, const QString &body, int minutesAgo, qint64 useCount = 0,
                                        std::optional<int> usedMinutesAgo = std::nullopt)
    {
        auto snippet = std::make_shared<Snippet>(trigger, body, clock.now().addSecs(-60 * minutesAgo));
        snippet->setUseCount(useCount);
        // Without a value no last use is set, even when useCount is above zero.
        if (usedMinutesAgo)
            snippet->setLastUsedAt(clock.now().addSecs(-60 * *usedMinutesAgo));
        main().insert(snippet);
        main().save();
        return snippet;
    }

    // Declared first because the settings path and the suggestion service are built from it;
    // destruction runs in reverse, so the service goes before the store, clock and settings it was
    // given.
    TemporaryStore store;
    ManualClock clock{QDateTime(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC)};
    RecordingEventLog log;
    SettingsStore settings{store.filePath(QStringLiteral("settings.ini"))};
    DictionarySuggestionService suggestions{store.container(), UserCalendar(QTimeZone::utc()), clock, settings};
};
