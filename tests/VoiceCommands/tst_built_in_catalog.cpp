/*
 * Pins the table of built-in voice commands: its size, how it divides into categories, and the
 * texts each row must carry. It also checks that a category converts to its raw text and back, and
 * that other text is rejected.
 */
#include "VoiceCommands/VoiceCommandStore.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestBuiltInCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groupsByCategory()
    {
        const QList<BuiltInVoiceCommand> rows = VoiceCommandStore::builtInDisplay();
        QCOMPARE(rows.size(), 35);
        QList<int> sizes;
        for (BuiltInVoiceCommand::Category category : BuiltInVoiceCommand::allCategories()) {
            sizes.append(int(std::count_if(rows.cbegin(), rows.cend(), [category](const BuiltInVoiceCommand &row) {
                return row.category == category;
            })));
        }
        // The sizes follow the order of allCategories() and add up to 35, the number of rows, so
        // no row falls outside the listed categories.
        QCOMPARE(sizes, (QList<int>{1, 1, 2, 3, 5, 8, 2, 5, 4, 4}));
        QSet<QString> ids;
        for (const BuiltInVoiceCommand &row : rows) {
            ids.insert(row.id);
            QVERIFY2(row.samplePhrase.startsWith(u"Nolvar, "_s), qPrintable(row.id));
            QVERIFY(!row.title.isEmpty() && !row.detail.isEmpty());
        }
        // As many distinct ids as rows, so no id is used twice.
        QCOMPARE(ids.size(), 35);
        QCOMPARE(rows.first(), (BuiltInVoiceCommand{u"open_app"_s, u"Open app"_s, BuiltInVoiceCommand::Category::apps,
                                                    u"Nolvar, open app…"_s, u"Activate app"_s}));
        // Keys are named as this desktop presses them.
        QCOMPARE(rows.at(9).detail, u"Ctrl+T"_s);
    }

    void categoriesReadOnlyTheirTitles()
    {
        for (BuiltInVoiceCommand::Category category : BuiltInVoiceCommand::allCategories())
            QCOMPARE(BuiltInVoiceCommand::fromRawValue(BuiltInVoiceCommand::rawValue(category)), category);
        QCOMPARE(BuiltInVoiceCommand::rawValue(BuiltInVoiceCommand::Category::navigation), u"Navigation"_s);
        // The raw value is the title as shown, so the enumerator's spelling is refused, and
        // unknown text gives no category instead of a default.
        QVERIFY(!BuiltInVoiceCommand::fromRawValue(u"apps"_s));
        QVERIFY(!BuiltInVoiceCommand::fromRawValue(u"Other"_s));
    }
};

QTEST_GUILESS_MAIN(TestBuiltInCatalog)
#include "tst_built_in_catalog.moc"
