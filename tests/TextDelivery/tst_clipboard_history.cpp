#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Source = NolvarClipboardService::Source;

class TestClipboardHistory : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_settings;
    ManualClock m_clock;
    RecordingEventLog m_eventLog;
    RecordingFaultReporter m_faults;

    std::unique_ptr<NolvarClipboardService> makeHistory()
    {
        return std::make_unique<NolvarClipboardService>(*m_settings, m_clock, m_eventLog, m_faults);
    }

    static QJsonObject storedItem(int index, const QString &source = u"dictation"_s)
    {
        return {{u"id"_s, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                {u"text"_s, u"item %1"_s.arg(index)},
                {u"source"_s, source},
                {u"hostBundleID"_s, u""_s},
                {u"createdAt"_s, 700000000.5 + index}};
    }

private Q_SLOTS:
    void init()
    {
        m_settings = std::make_unique<SettingsStore>(m_folder.filePath(u"%1.conf"_s.arg(QUuid::createUuid().toString())));
        m_eventLog.clear();
    }

    void recordsNewestFirstAndMovesRepeatsUp()
    {
        auto history = makeHistory();
        QVERIFY(!history->record(u" \n\t "_s, Source::dictation));
        QVERIFY(!m_settings->isSet(DeliverySettings::clipboardItems));

        const auto first = history->record(u"  padded  "_s, Source::dictation, u"org.gnome.TextEditor"_s);
        QVERIFY(first);
        QCOMPARE(first->text, u"  padded  "_s);
        history->record(u"other"_s, Source::command);
        m_clock.advance(1000);
        const auto again = history->record(u"  padded  "_s, Source::retry);
        QCOMPARE(history->items().size(), 2);
        QCOMPARE(history->latest()->id, again->id);
        QVERIFY(again->id != first->id);
        QCOMPARE(again->source, Source::retry);
        QCOMPARE(again->hostApplicationID, QString());
        // One more trailing space is another text.
        history->record(u"other "_s, Source::manualCopy);
        QCOMPARE(history->items().size(), 3);
    }

    void keepsFiftyAndSurvivesARestart()
    {
        auto history = makeHistory();
        for (int i = 0; i < 51; ++i)
            history->record(u"text %1"_s.arg(i), Source::dictation, u"host"_s);
        QCOMPARE(history->items().size(), 50);
        QCOMPARE(history->items().last().text, u"text 1"_s);

        auto reloaded = makeHistory();
        QCOMPARE(reloaded->items(), history->items());
        const QJsonArray stored = QJsonDocument::fromJson(m_settings->get(DeliverySettings::clipboardItems)).array();
        const QJsonObject newest = stored.first().toObject();
        QCOMPARE(newest.keys(), (QStringList{u"createdAt"_s, u"hostBundleID"_s, u"id"_s, u"source"_s, u"text"_s}));
        QCOMPARE(newest.value(u"id"_s).toString(), newest.value(u"id"_s).toString().toUpper());
        QCOMPARE(newest.value(u"id"_s).toString().size(), 36);
    }

    void storedListLoadsItemByItem()
    {
        QJsonArray stored;
        for (int i = 0; i < 60; ++i)
            stored.append(storedItem(i));
        stored.insert(1, storedItem(100, u"clipboardManager"_s));
        stored.insert(2, QJsonObject{{u"text"_s, u"no id"_s}});
        m_settings->set(DeliverySettings::clipboardItems, QJsonDocument(stored).toJson());

        auto history = makeHistory();
        // The bad items are dropped; the good ones stay, capped at fifty.
        QCOMPARE(history->items().size(), 50);
        QCOMPARE(history->items().at(0).text, u"item 0"_s);
        QCOMPARE(history->items().at(1).text, u"item 1"_s);
        QCOMPARE(history->items().at(0).createdAt,
                 QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(qint64(700000000.5 * 1000)));
        QCOMPARE(m_eventLog.steps(), QStringList{u"clipboard_history_decode"_s});
    }

    void unreadableBlobStartsEmptyAndIsOverwritten()
    {
        m_settings->set(DeliverySettings::clipboardItems, QByteArray("{not json"));
        auto history = makeHistory();
        QVERIFY(history->items().isEmpty());
        history->record(u"fresh"_s, Source::dictation);
        QCOMPARE(makeHistory()->items().size(), 1);
    }

    void clearEmptiesAndRemovesTheStoredList()
    {
        auto history = makeHistory();
        history->record(u"secret-ish"_s, Source::dictation);
        history->clear();
        QVERIFY(history->items().isEmpty());
        QVERIFY(!m_settings->isSet(DeliverySettings::clipboardItems));
    }
};

QTEST_GUILESS_MAIN(TestClipboardHistory)
#include "tst_clipboard_history.moc"
