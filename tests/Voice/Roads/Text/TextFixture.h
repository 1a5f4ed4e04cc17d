// A fresh on-disk store with snippets and dictionary entries written through the main context,
// and the desktop doubles the snippet variables read.
#pragma once

#include "support/ManualClock.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "Voice/Roads/Text/SnippetVariableSources.h"
#include "support/ScriptedPasteboard.h"
#include "support/ScriptedWorkspace.h"
#include "support/TemporaryStore.h"

#include <QTest>

#include <memory>
#include <optional>

class TextFixture
{
public:
    TextFixture()
    {
        QVERIFY(store.isOpen());
    }

    [[nodiscard]] ModelContext &context() { return store.container().mainContext(); }

    std::shared_ptr<Snippet> addSnippet(const QString &trigger, const QString &body, const QString &mode = QStringLiteral("auto"),
                                        qint64 useCount = 0, std::optional<QDateTime> lastUsedAt = std::nullopt,
                                        const QString &scope = QString(), const QUuid &id = QUuid::createUuid())
    {
        auto snippet = std::make_shared<Snippet>(id, trigger, body, useCount, clock.now(), clock.now(), lastUsedAt, true,
                                                 scope, mode);
        context().insert(snippet);
        save();
        return snippet;
    }

    // Each entry is a second newer than the one added before it, unless `addedAt` says otherwise.
    std::shared_ptr<DictionaryEntry> addEntry(const QString &term, const QString &replacement,
                                              DictionaryEntry::Source source = DictionaryEntry::Source::taught,
                                              const QString &aliases = QString(), const QString &soundsLike = QString(),
                                              std::optional<QDateTime> addedAt = std::nullopt)
    {
        ++m_entriesAdded;
        auto entry = std::make_shared<DictionaryEntry>(QUuid::createUuid(), term, replacement,
                                                       addedAt.value_or(clock.now().addSecs(m_entriesAdded)), source,
                                                       std::nullopt, aliases, soundsLike);
        context().insert(entry);
        return entry;
    }

    void save()
    {
        StoreError error;
        QVERIFY2(context().save(&error), qPrintable(error.message));
    }

    [[nodiscard]] SnippetVariableSources sources()
    {
        return {
            [this] { return pasteboard.text(); },
            [this]() -> std::optional<QString> {
                const auto front = workspace.frontmostApplication();
                return front ? std::optional<QString>(front->displayName) : std::nullopt;
            },
            [this] { return user; },
        };
    }

    TemporaryStore store;
    ManualClock clock;
    ScriptedPasteboard pasteboard;
    ScriptedWorkspace workspace;
    std::optional<UserAccount> user;

private:
    int m_entriesAdded = 0;
};
