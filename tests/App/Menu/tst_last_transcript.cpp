// "Copy last transcript" copies the newest dictation that has a text: a dictation a quit cut short
// before it was transcribed is kept in the history without one, and would empty the clipboard.
#include "App/Menu/LastTranscript.h"
#include "Models/KeyboardDictation.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

#include <QTest>
#include <QTimeZone>
#include <QUuid>

using namespace Qt::StringLiterals;

class TestLastTranscript : public QObject
{
    Q_OBJECT

    static void store(ModelContainer &models, const QString &text, int minute, bool delivered)
    {
        auto record = std::make_shared<KeyboardDictation>(
            QUuid::createUuid(), text, text, u"org.gnome.TextEditor"_s, u"casual"_s, u"en"_s,
            QDateTime(QDate(2026, 3, 7), QTime(10, minute), QTimeZone::utc()), text.split(u' ').size(), 2.0);
        record->setDelivered(delivered);
        models.mainContext().insert(record);
        QVERIFY(models.mainContext().save());
    }

private Q_SLOTS:
    void theNewestDictationWithATextIsTheOneCopied()
    {
        auto models = ModelContainer::openInMemory();
        QVERIFY(models);
        QVERIFY(!LastTranscript::newestWithText(*models));
        store(*models, u"first words"_s, 0, true);
        store(*models, u"cut short"_s, 1, false);
        // The newest of all: quit before it was transcribed.
        store(*models, QString(), 2, false);
        const auto newest = LastTranscript::newestWithText(*models);
        QVERIFY(newest);
        QCOMPARE(newest->polishedText(), u"cut short"_s);
    }
};

QTEST_GUILESS_MAIN(TestLastTranscript)
#include "tst_last_transcript.moc"
