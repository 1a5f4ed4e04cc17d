#include "support/ManualClock.h"
#include "Core/SettingsFileCheck.h"
#include "Core/SettingsStore.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"

#include <QFileInfo>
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
    QString m_settingsPath;
    std::unique_ptr<SettingsStore> m_settings;
    ManualClock m_clock;
    RecordingEventLog m_eventLog;
    RecordingFaultReporter m_faults;

    std::unique_ptr<NolvarClipboardService> makeHistory()
    {
        return std::make_unique<NolvarClipboardService>(*m_settings, m_clock, m_eventLog, m_faults);
    }

    static QJsonObject storedItem(int index, const QString &source = u"dictation"_s, const QString &text = {})
    {
        return {{u"id"_s, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                {u"text"_s, text.isEmpty() ? u"item %1"_s.arg(index) : text},
                {u"source"_s, source},
                {u"hostBundleID"_s, u""_s},
                {u"createdAt"_s, 700000000.5 + index}};
    }

    qsizetype storedBytes() const { return m_settings->get(DeliverySettings::clipboardItems).size(); }

    // How many times `unit` the largest text an item may hold repeats it, measured on what the
    // history stores: the stored form grows by the same bytes with each repeat.
    qsizetype largestRepeat(const QString &unit)
    {
        auto probe = makeHistory();
        probe->record(unit, Source::manualCopy);
        const qsizetype once = storedBytes() - 2; // the list's brackets
        probe->record(unit + unit, Source::manualCopy);
        const qsizetype twice = storedBytes() - 2 - once - 1; // and the comma
        probe->clear();
        const qsizetype perUnit = twice - once;
        return (NolvarClipboardService::maximumItemBytes - (once - perUnit)) / perUnit;
    }

private Q_SLOTS:
    void init()
    {
        m_settingsPath = m_folder.filePath(u"%1.conf"_s.arg(QUuid::createUuid().toString()));
        m_settings = std::make_unique<SettingsStore>(m_settingsPath);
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

    // However large the captures, the history stays within the bounds that keep the settings
    // file far below the launch check's limit: a text past one item's bound is not kept and
    // leaves the history as it was, the oldest items go when the whole is full, and the file the
    // store writes with the largest captures (in scripts the file's escapes make largest) passes
    // the check and reads back whole.
    void theLargestCapturesStayWithinTheBounds_data()
    {
        QTest::addColumn<QString>("unit");
        // Three bytes of UTF-8, each written "\xNN" in the file.
        QTest::newRow("Japanese") << u"あ"_s;
        QTest::newRow("Cyrillic") << u"ж"_s;
        // Escaped twice: in the stored JSON and again in the file.
        QTest::newRow("quotes and line breaks") << u"\"\n"_s;
        QTest::newRow("Latin") << u"a"_s;
    }
    void theLargestCapturesStayWithinTheBounds()
    {
        QFETCH(QString, unit);
        const qsizetype repeat = largestRepeat(unit);
        auto history = makeHistory();
        history->record(u"kept"_s, Source::dictation);
        const QByteArray before = m_settings->get(DeliverySettings::clipboardItems);
        m_eventLog.clear();
        QVERIFY(!history->record(unit.repeated(repeat + 1), Source::manualCopy));
        QCOMPARE(m_settings->get(DeliverySettings::clipboardItems), before);
        QCOMPARE(history->items().size(), 1);
        QCOMPARE(m_eventLog.steps(), QStringList{u"clipboard_history_item_too_large"_s});

        // Ten of the largest captures, each told apart by its last units.
        QStringList captured;
        for (int i = 0; i < 10; ++i) {
            captured.prepend(unit.repeated(repeat - 4) + u"%1"_s.arg(i, 4, 10, QChar(u'0')));
            QVERIFY(history->record(captured.first(), Source::manualCopy));
        }
        QVERIFY(storedBytes() <= NolvarClipboardService::maximumStoredBytes);
        const qsizetype fit = history->items().size();
        QVERIFY2(fit >= 2 && fit < 10, qPrintable(QString::number(fit)));
        for (qsizetype i = 0; i < fit; ++i)
            QCOMPARE(history->items().at(i).text, captured.at(i));

        m_settings->sync();
        const QString file = m_folder.filePath(u"copy.conf"_s);
        QFile::remove(file);
        QVERIFY(QFile::copy(m_settingsPath, file));
        QCOMPARE(SettingsFileCheck::refusalOf(file).inEnglish(), QString());
        QVERIFY2(QFileInfo(file).size() <= 4 * NolvarClipboardService::maximumStoredBytes + 4096,
                 qPrintable(QString::number(QFileInfo(file).size())));
        SettingsStore reopened(file);
        const NolvarClipboardService reloaded(reopened, m_clock, m_eventLog, m_faults);
        QCOMPARE(reloaded.items(), history->items());
    }

    // An earlier build kept a history of any size: it loads cut to the bounds, newest first and a
    // text past one item's bound left out, and is stored again at once, so the file shrinks.
    void anEarlierUnboundedHistoryLoadsCutToItsBounds()
    {
        const QString huge(NolvarClipboardService::maximumItemBytes, u'x');
        const QString large(100 * 1024, u'y');
        QJsonArray stored{storedItem(0), storedItem(1, u"manualCopy"_s, huge)};
        for (int i = 2; i < 50; ++i)
            stored.append(storedItem(i, u"manualCopy"_s, large + QString::number(i)));
        m_settings->set(DeliverySettings::clipboardItems, QJsonDocument(stored).toJson());

        auto history = makeHistory();
        QVERIFY(history->items().size() > 2);
        QCOMPARE(history->items().at(0).text, u"item 0"_s);
        for (qsizetype i = 1; i < history->items().size(); ++i)
            QCOMPARE(history->items().at(i).text, large + QString::number(i + 1));
        // Full: the next item would not have fitted.
        QVERIFY(storedBytes() <= NolvarClipboardService::maximumStoredBytes);
        QVERIFY(storedBytes() + large.size() > NolvarClipboardService::maximumStoredBytes);
        QCOMPARE(makeHistory()->items(), history->items());
        QCOMPARE(m_eventLog.steps().count(u"clipboard_history_bounded"_s), 1);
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
