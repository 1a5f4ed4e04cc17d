// Every seed and every saved crash input of every fuzz target, run once through the target in
// the normal build: a parser change that brings an old crash back fails here, without fuzzing.
#include "FuzzReplayTargets.h"
#include "support/BuildTree.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class FuzzReplayTest : public QObject
{
    Q_OBJECT

private:
    static QDir folder(const QString &kind, const char *target)
    {
        return QDir(BuildTree::path(NOLVAR_FUZZ_FOLDER) + u'/' + kind + u'/' + QLatin1StringView(target));
    }

private Q_SLOTS:
    void everyTargetHasSeeds()
    {
        for (const FuzzReplayTarget &target : fuzzReplayTargets()) {
            const QStringList seeds = folder(u"corpus"_s, target.name).entryList(QDir::Files);
            QVERIFY2(!seeds.isEmpty(), target.name);
        }
    }

    void replay_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("path");
        const auto targets = fuzzReplayTargets();
        for (int index = 0; index < int(targets.size()); ++index) {
            for (const QString &kind : {u"corpus"_s, u"crashes"_s}) {
                const QDir dir = folder(kind, targets[index].name);
                for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
                    const QString label = QLatin1StringView(targets[index].name) + u'/' + kind + u'/' + file;
                    QTest::newRow(qPrintable(label)) << index << dir.filePath(file);
                }
            }
        }
    }

    void replay()
    {
        QFETCH(int, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A crash or a failed check aborts the whole test with this row's name in the log.
        fuzzReplayTargets()[target].testOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    }
};

// A GUI application, as in the app: settings values may hold GUI types such as pixmaps.
QTEST_MAIN(FuzzReplayTest)
#include "tst_fuzz_replay.moc"
