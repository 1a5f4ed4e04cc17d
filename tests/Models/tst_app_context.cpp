// Per-application context: the bounded cache, the remembered misses and the dictation bookkeeping.
#include "support/TemporaryStore.h"
#include "support/ManualClock.h"
#include "Models/AppContextService.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs AppContextService on a fresh temporary store for each test, with a clock the test moves by
// hand. Rows are planted either through the container's main context or through a second context;
// the second way makes the store disagree with what the service remembers, which shows whether an
// answer came from memory or from a new look at the store. The bookkeeping tests go the other way:
// they call the service and then read the store through a separate context.
class TestAppContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TemporaryStore>();
        QVERIFY(m_store->isOpen());
        m_container = &m_store->container();
        m_service = std::make_unique<AppContextService>(*m_container, m_clock);
    }

    void cleanup()
    {
        // The service was built on the store's container, so it goes first and the store last.
        m_service.reset();
        m_container = nullptr;
        m_store.reset();
    }

    void cacheHoldsAHundredOldestGoesFirst()
    {
        // The loop includes the limit itself, so with a limit of 100 it plants 101 rows, app.0 to
        // app.100.
        for (int i = 0; i <= AppContextService::cacheLimit; ++i)
            addRow(u"app.%1"_s.arg(i));
        // These lookups fill the cache exactly, with app.0 as its oldest entry; app.100 stays out
        // for now.
        for (int i = 0; i < AppContextService::cacheLimit; ++i)
            QVERIFY(m_service->existingContext(u"app.%1"_s.arg(i)));

        // Removed from the store behind the service's back: the cached row still answers...
        removeRowElsewhere(u"app.0"_s);
        QVERIFY(m_service->existingContext(u"app.0"_s));
        // ...until the 101st application pushes it out, even though it was just looked up.
        QVERIFY(m_service->existingContext(u"app.100"_s));
        // This lookup has to go to the store, where the row is already gone.
        QVERIFY(!m_service->existingContext(u"app.0"_s));
        QVERIFY(m_service->existingContext(u"app.1"_s));
    }

    void missesAreRememberedUpToTwoHundred()
    {
        QVERIFY(!m_service->existingContext(u"org.gnome.TextEditor"_s));
        addRowElsewhere(u"org.gnome.TextEditor"_s);
        QVERIFY(!m_service->existingContext(u"org.gnome.TextEditor"_s));

        // With the miss above, these 199 names make 200 remembered misses, so nothing is pushed
        // out yet.
        for (int i = 0; i < AppContextService::missingLimit - 1; ++i)
            QVERIFY(!m_service->existingContext(u"missing.%1"_s.arg(i)));
        QVERIFY(!m_service->existingContext(u"org.gnome.TextEditor"_s));
        // The 201st miss pushes out the oldest one, so the next line finds the row added long
        // before.
        QVERIFY(!m_service->existingContext(u"missing.last"_s));
        QVERIFY(m_service->existingContext(u"org.gnome.TextEditor"_s));

        addRowElsewhere(u"missing.0"_s);
        // Still a miss although the row now exists: only the oldest name was dropped, not the
        // whole list.
        QVERIFY(!m_service->existingContext(u"missing.0"_s));
        m_service->clearAll();
        // clearAll() forgets the misses but leaves the stored rows, or this lookup would find
        // nothing.
        QVERIFY(m_service->existingContext(u"missing.0"_s));

        QVERIFY(!m_service->existingContext(QString()));
    }

    void recordSampleUpdatesTheRow_data()
    {
        QTest::addColumn<QString>("storedLanguages");
        QTest::addColumn<QStringList>("samples");
        QTest::addColumn<QString>("languagesAfter");
        QTest::newRow("moves to the front") << u"en,de"_s << QStringList{u"de"_s} << u"de,en"_s;
        // Six languages go in and the newest stands first, so en, the oldest, drops off the end.
        QTest::newRow("keeps the five most recent") << QString()
                                                    << QStringList{u"en"_s, u"de"_s, u"fr"_s, u"es"_s, u"it"_s, u"pt"_s}
                                                    << u"pt,it,es,fr,de"_s;
        QTest::newRow("case-sensitive") << u"en"_s << QStringList{u"EN"_s} << u"EN,en"_s;
        // The space after the comma must survive: without a language the stored text is not even
        // rewritten.
        QTest::newRow("no language leaves the text") << u"en, de"_s << QStringList{QString()} << u"en, de"_s;
    }

    void recordSampleUpdatesTheRow()
    {
        QFETCH(QString, storedLanguages);
        QFETCH(QStringList, samples);
        QFETCH(QString, languagesAfter);
        auto row = addRow(u"org.telegram.desktop"_s);
        row->setLanguagesCSV(storedLanguages);
        row->setTotalWords(10);
        QVERIFY(m_container->mainContext().save());

        for (const auto &language : samples) {
            m_clock.advance(1000);
            m_service->recordSample(u"org.telegram.desktop"_s, u"text that is not kept"_s, -2, language);
        }
        // recordSample() saves by itself, leaving nothing pending in the main context.
        QVERIFY(!m_container->mainContext().hasChanges());
        auto other = m_container->makeContext();
        const auto stored = other->fetch<AppContext>({Predicate::equal(AppContext::ApplicationID, u"org.telegram.desktop"_s), {}, -1});
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first()->dictationCount(), samples.size());
        // A negative word count is subtracted as it is, without a floor: six samples take 10 down
        // to -2.
        QCOMPARE(stored.first()->totalWords(), 10 - 2 * samples.size());
        QCOMPARE(stored.first()->lastUsedAt(), m_clock.now());
        QCOMPARE(stored.first()->languagesCSV(), languagesAfter);
        QCOMPARE(stored.first()->sampleMessagesJSON(), u"[]"_s);
    }

    void recordSampleWithoutARowChangesNothing()
    {
        QSignalSpy saved(m_container, &ModelContainer::didSave);
        m_service->recordSample(u"firefox"_s, u"hello"_s, 1, u"en"_s);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(m_container->mainContext().fetchCount<AppContext>(), 0);
    }

private:
    std::shared_ptr<AppContext> addRow(const QString &applicationID)
    {
        auto row = std::make_shared<AppContext>();
        row->setApplicationID(applicationID);
        m_container->mainContext().insert(row);
        m_container->mainContext().save();
        return row;
    }

    void addRowElsewhere(const QString &applicationID)
    {
        auto context = m_container->makeContext();
        auto row = std::make_shared<AppContext>();
        row->setApplicationID(applicationID);
        context->insert(row);
        QVERIFY(context->save());
    }

    void removeRowElsewhere(const QString &applicationID)
    {
        auto context = m_container->makeContext();
        QVERIFY(context->deleteAll<AppContext>(Predicate::equal(AppContext::ApplicationID, applicationID)));
        QVERIFY(context->save());
    }

    ManualClock m_clock;
    std::unique_ptr<TemporaryStore> m_store;
    // Points into m_store and owns nothing, so cleanup() clears it before the store goes.
    ModelContainer *m_container = nullptr;
    std::unique_ptr<AppContextService> m_service;
};

QTEST_GUILESS_MAIN(TestAppContext)
#include "tst_app_context.moc"
