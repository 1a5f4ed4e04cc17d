// How the owner usually sounds: the capped running statistic, the outlier guard, reset, adoption,
// the back-fill from a journal, and the enrolment environment with its distance.
#include "Voice/Listening/Speaker/EnrolmentEnvSnapshot.h"
#include "Voice/Listening/Speaker/PersonalBaseline.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using PersonalBaseline::Kind;

namespace
{
// Builds one journal entry. Compact output matters: the journal is read by lines, and indented
// JSON would break one entry over several.
QByteArray matchLine(double mfcc, double pitch, double centroid, double iqr, const QString &kind = u"voice.match"_s)
{
    const QJsonObject payload{{u"mfcc_cosine"_s, mfcc},
                              {u"pitch_factor"_s, pitch},
                              {u"spectral_centroid_hz"_s, centroid},
                              {u"f0_iqr_hz"_s, iqr}};
    return QJsonDocument(QJsonObject{{u"kind"_s, kind}, {u"payload"_s, payload}}).toJson(QJsonDocument::Compact) + '\n';
}

// Becomes part of the settings keys, which is why tests below look for `.u1.` in them.
const QString user = u"u1"_s;
}

// Keeps two running statistics per user in the settings, one for the spectral centroid and one for
// the pitch spread, and checks how values get into them. They arrive through update, which guards
// against outliers, through adopt from another user, or through a back-fill from journal text.
// Tests seed a baseline, make one such call and load the result from the same store. The enrolment
// snapshot shares that store but is independent of the baselines.
class TestPersonalBaseline : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;

    // The zero in the middle is the sum of squared deviations, so a seeded baseline has no spread
    // of its own and the minimum widths decide what counts as an outlier.
    void seed(Kind kind, double mean, int count, const QString &who = user)
    {
        PersonalBaseline::save(*m_settings, who, kind, RunningBaseline{mean, 0, count});
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and data row. The old store is destroyed before
    // its file is removed and the new one opened after that, so no baseline carries over.
    void init()
    {
        m_settings.reset();
        QFile::remove(m_dir.filePath(u"nolvar.conf"_s));
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar.conf"_s));
    }

    void theCapTurnsItIntoASlidingStatistic()
    {
        RunningBaseline baseline{100, 50, 199};
        // Below the cap this is an ordinary running update: the count becomes 200 and the mean 100
        // + 200 / 200 = 101.
        baseline.updateCapped(300, 200);
        QCOMPARE(baseline.count, 200);
        QCOMPARE(baseline.mean, 101.0);
        QCOMPARE(baseline.m2, 50 + (300 - 101.0) * (300 - 100.0));
        // At the cap the count stays at 200. The old sum is first scaled by 199 / 200 to make room
        // for the new value, then the mean moves by (301 − 101) / 200 = 1. Without the scaling the
        // sum would keep growing while the count stood still.
        baseline.updateCapped(301, 200);
        QCOMPARE(baseline.count, 200);
        QCOMPARE(baseline.mean, 102.0);
        QCOMPARE(baseline.m2, (50 + 199.0 * 200) * 199 / 200 + (301 - 101.0) * (301 - 102.0));
        RunningBaseline plain;
        for (double x : {2.0, 4.0, 6.0})
            plain.update(x);
        QCOMPARE(plain.mean, 4.0);
        // The squared deviations add up to 8; 8 / (3 − 1) = 4 gives 2, so the divisor is one less
        // than the count.
        QCOMPARE(plain.std(), 2.0);
    }

    void theOutlierGuard_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("centroid");
        QTest::addColumn<double>("iqr");
        QTest::addColumn<bool>("taken");
        // The centroid has to be above 100, not equal to it. With a count of 0 there is no
        // baseline that could refuse this row or the next.
        QTest::newRow("a centroid of exactly 100") << 0 << 100.0 << 20.0 << false;
        QTest::newRow("no pitch spread") << 0 << 1000.0 << 0.0 << false;
        QTest::newRow("four values: anything") << 4 << 5000.0 << 20.0 << true;
        // The seeded mean is 1000, and 18 % of it gives a width of 180, so the limit is 450 away.
        // 1201 is 201 off and passes; 1451 is 451 off and does not.
        QTest::newRow("five values: 1201 within 2.5 × 180") << 5 << 1201.0 << 20.0 << true;
        QTest::newRow("five values: 1451 beyond") << 5 << 1451.0 << 20.0 << false;
        // The centroid sits on its mean, but the spread is 40 away from 20, and that refuses both
        // values.
        QTest::newRow("an outlier in the spread alone") << 5 << 1000.0 << 60.0 << false;
    }

    void theOutlierGuard()
    {
        QFETCH(int, count);
        QFETCH(double, centroid);
        QFETCH(double, iqr);
        QFETCH(bool, taken);
        seed(Kind::centroid, 1000, count);
        seed(Kind::iqr, 20, count);
        QCOMPARE(PersonalBaseline::update(*m_settings, user, centroid, iqr), taken);
        // An outlier in either updates neither.
        QCOMPARE(PersonalBaseline::load(*m_settings, user, Kind::centroid).count, count + (taken ? 1 : 0));
        QCOMPARE(PersonalBaseline::load(*m_settings, user, Kind::iqr).count, count + (taken ? 1 : 0));
    }

    void aDamagedStoredBaselineStartsAgain_data()
    {
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("m2");
        QTest::addColumn<QString>("count");
        QTest::newRow("a negative count") << u"1500"_s << u"4000"_s << u"-1"_s;
        // Larger than 2147483647, the most an int can hold.
        QTest::newRow("a count beyond an int") << u"1500"_s << u"4000"_s << u"30012100121"_s;
        // A mean that is not a number would stay so through later updates, as arithmetic on it
        // gives the same again.
        QTest::newRow("a mean that is no number") << u"nan"_s << u"4000"_s << u"12"_s;
        QTest::newRow("an infinite spread") << u"1500"_s << u"inf"_s << u"12"_s;
        QTest::newRow("a negative spread") << u"1500"_s << u"-4000"_s << u"12"_s;
    }

    void aDamagedStoredBaselineStartsAgain()
    {
        QFETCH(QString, mean);
        QFETCH(QString, m2);
        QFETCH(QString, count);
        // As the settings file gives the values back: text.
        const QString prefix = QLatin1StringView(SpeakerVerifierSettings::migrationFlagPrefix) + user + u".personalBaseline."_s;
        for (const QString &measure : {u"centroid"_s, u"iqr"_s}) {
            m_settings->setValue(prefix + measure + u"Mean"_s, mean);
            m_settings->setValue(prefix + measure + u"M2"_s, m2);
            m_settings->setValue(prefix + measure + u"Count"_s, count);
        }
        // The damaged values are dropped, so this update acts as a first one: count 1, the value
        // itself as mean and no deviation.
        QVERIFY(PersonalBaseline::update(*m_settings, user, 1500, 20));
        for (const Kind kind : {Kind::centroid, Kind::iqr}) {
            const RunningBaseline baseline = PersonalBaseline::load(*m_settings, user, kind);
            QCOMPARE(baseline.count, 1);
            QCOMPARE(baseline.mean, kind == Kind::centroid ? 1500.0 : 20.0);
            QCOMPARE(baseline.m2, 0.0);
        }
    }

    void resetHasAndAdopt()
    {
        seed(Kind::centroid, 1000, 6, u"_anonymous"_s);
        QVERIFY(PersonalBaseline::has(*m_settings, u"_anonymous"_s));
        QVERIFY(!PersonalBaseline::has(*m_settings, user));
        // A user cannot adopt from themselves; this user also holds nothing yet.
        QVERIFY(!PersonalBaseline::adopt(*m_settings, user, user));
        QVERIFY(PersonalBaseline::adopt(*m_settings, u"_anonymous"_s, user));
        QCOMPARE(PersonalBaseline::load(*m_settings, user, Kind::centroid).mean, 1000.0);
        // Only what the anonymous user had came over.
        QVERIFY(!m_settings->contains(u"nolvar.speakerVerifier.u1.personalBaseline.iqrMean"_s));
        // Nothing is copied over what the target holds.
        seed(Kind::iqr, 20, 3, u"_anonymous"_s);
        // The user now holds both measures, the centroid from the adoption above and this spread,
        // so the second adopt has nothing to fill and returns false.
        seed(Kind::iqr, 30, 3);
        seed(Kind::centroid, 500, 3, u"_anonymous"_s);
        QVERIFY(!PersonalBaseline::adopt(*m_settings, u"_anonymous"_s, user));
        QCOMPARE(PersonalBaseline::load(*m_settings, user, Kind::iqr).mean, 30.0);
        // The centroid has 6 values and the spread 3; the smaller count is reported.
        QCOMPARE(PersonalBaseline::sampleCount(*m_settings, user), 3);
        PersonalBaseline::reset(*m_settings, user);
        // Looks through the keys themselves, since a loaded baseline of count 0 would not show
        // whether entries were left behind.
        QVERIFY(!std::ranges::any_of(m_settings->keys(), [](const QString &key) { return key.contains(u".u1."_s); }));
        QVERIFY(PersonalBaseline::has(*m_settings, u"_anonymous"_s));
    }

    // The limit is measured from the median, the upper middle value of an even count. For four
    // centroids of 1000, 1000, 1000 and 1240 it is 1000 / 4 = 250: 1240 is 240 away and stays,
    // 1251 is 251 away and goes.
    void backfillFromTheJournal_data()
    {
        QTest::addColumn<std::vector<double>>("centroids");
        QTest::addColumn<int>("taken");
        QTest::addColumn<double>("mean");
        // The median 1020 and its deviation 20 make the limit max(80, 60, 255): 3000 goes.
        QTest::newRow("a far centroid is dropped") << std::vector<double>{1000, 1010, 1020, 3000} << 3 << 1010.0;
        // No spread at all: a quarter of the median still leaves room for a brighter take.
        QTest::newRow("a quarter of the median") << std::vector<double>{1000, 1000, 1000, 1240} << 4 << 1060.0;
        QTest::newRow("the outer edge") << std::vector<double>{1000, 1000, 1000, 1251} << 3 << 1000.0;
    }

    void backfillFromTheJournal()
    {
        QFETCH(std::vector<double>, centroids);
        QFETCH(int, taken);
        QFETCH(double, mean);
        // Entries to be passed over: broken JSON, a rejected voice with good scores, a pitch
        // factor under the limit, a cosine stored as text, and a blank line. Those with a spread
        // use 20 where the good ones use 25, so the mean of exactly 25 below shows that none
        // slipped in.
        QByteArray journal = "not json\n" + matchLine(0.97, 0.99, 500, 20, u"voice.reject"_s);
        journal += matchLine(0.97, 0.949, 1000, 20); // pitch just below
        journal += QByteArray(R"({"kind":"voice.match","payload":{"mfcc_cosine":"0.99","pitch_factor":1}})") + "\n\n";
        for (double centroid : centroids)
            journal += matchLine(0.95, 0.96, centroid, 25);
        QCOMPARE(PersonalBaseline::backfillFromJournal(*m_settings, user, journal), taken);
        const RunningBaseline centroid = PersonalBaseline::load(*m_settings, user, Kind::centroid);
        QCOMPARE(centroid.count, taken);
        QCOMPARE(centroid.mean, mean);
        QCOMPARE(PersonalBaseline::load(*m_settings, user, Kind::iqr).mean, 25.0);
        // A baseline of five or more is left alone.
        seed(Kind::centroid, 1000, 5);
        QCOMPARE(PersonalBaseline::backfillFromJournal(*m_settings, user, journal), 0);
    }

    void backfillReadsOnlyTheLastLines()
    {
        QByteArray journal = matchLine(0.99, 0.99, 1000, 20);
        // Adds as many lines as the back-fill reads, which pushes the one good match just out of
        // reach. The newline is a separate literal because a raw string would keep the backslash
        // as text.
        for (int i = 0; i < PersonalBaseline::backfillLines; ++i)
            journal += R"({"kind":"perfStep","payload":{}})" "\n";
        QCOMPARE(PersonalBaseline::backfillFromJournal(*m_settings, user, journal), 0);
        QCOMPARE(PersonalBaseline::load(*m_settings, user, Kind::centroid).count, 0);
    }

    void theEnrolmentEnvironment()
    {
        QVERIFY(!EnrolmentEnvSnapshot::load(*m_settings));
        const EnrolmentEnvSnapshot snapshot{u"mic-a"_s, 1500, 0.6, 150, 10, 3, QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC)};
        snapshot.record(*m_settings);
        const auto loaded = EnrolmentEnvSnapshot::load(*m_settings);
        QVERIFY(loaded);
        QCOMPARE(loaded->micUID, u"mic-a"_s);
        QCOMPARE(loaded->templateCount, 3);
        QCOMPARE(loaded->createdAt, snapshot.createdAt);

        // Conditions carry neither template count nor creation time, so those two have no part in
        // the distance.
        const EnrolmentEnvSnapshot::Conditions same{u"mic-a"_s, 1500, 0.6, 150, 10};
        QCOMPARE(snapshot.distance(same), 0.0);
        EnrolmentEnvSnapshot::Conditions otherMic = same;
        otherMic.micUID = u"mic-b"_s;
        // A different microphone alone costs 0.4.
        QCOMPARE(snapshot.distance(otherMic), 0.4);
        // The microphone and the four other measures all differ; together they bring the distance
        // to 1.0.
        const EnrolmentEnvSnapshot::Conditions far{u"mic-b"_s, 3000, 0.0, 250, -10};
        QCOMPARE(snapshot.distance(far), 1.0);

        // A document missing a field is no snapshot.
        QJsonObject document = QJsonDocument::fromJson(m_settings->get(SpeakerVerifierSettings::enrolmentEnvSnapshot)).object();
        // Takes one field out of the stored document and writes the rest back. Loading must refuse
        // it, as a default of 0 would pass for a real measurement.
        document.remove(u"avgHnrDb"_s);
        m_settings->set(SpeakerVerifierSettings::enrolmentEnvSnapshot, QJsonDocument(document).toJson());
        QVERIFY(!EnrolmentEnvSnapshot::load(*m_settings));
    }
};

QTEST_GUILESS_MAIN(TestPersonalBaseline)
#include "tst_personal_baseline.moc"
