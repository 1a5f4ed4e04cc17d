// The rules behind the onboarding's shared pieces: how the progress bar groups and offers the
// steps, and what the hero stories say.
#include "Onboarding/Components/OnboardingStories.h"
#include "Onboarding/Components/StepProgressSegments.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// One letter per segment: C current, P passed, U upcoming; then its rounded sides, "(" leading and
// ")" trailing, and "*" when it can be picked.
QString describe(int current, bool jumpable)
{
    // A worked example: describe(1, true) gives "(P)* (C)* (U U U U U U)", one passed step, the
    // current one and six upcoming ones, joined by single spaces.
    QStringList segments;
    for (int step = 0; step < StepProgressSegments::stepCount(); ++step) {
        const StepSegment s = StepProgressSegments::segment(step, current, jumpable);
        // The current step is tested first, then upcoming; whatever is left counts as passed.
        QString text = s.isCurrent ? u"C"_s : (s.isUpcoming ? u"U"_s : u"P"_s);
        if (s.roundsLeading)
            text.prepend(u'(');
        if (s.roundsTrailing)
            text.append(u')');
        // The star goes on last, so it stands outside a closing bracket: "P)*" is one segment with
        // a rounded trailing side that can also be picked.
        if (s.canJump)
            text.append(u'*');
        segments << text;
    }
    return segments.join(u' ');
}
}

// Each check is a pair of slots: Qt Test runs the slot once for each row added by the slot of the
// same name ending in _data, and QFETCH reads the row's columns by name.
class TestOnboardingComponents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Passed, current and upcoming steps form up to three groups, and only the outer ends of a
    // group are rounded. The rows cover both edges, no passed group at step 0 and no upcoming
    // group at step 7.
    void progressBarGroups_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("jumpable");
        QTest::addColumn<QString>("segments");
        QTest::newRow("first step") << 0 << true << u"(C)* (U U U U U U U)"_s;
        QTest::newRow("second step") << 1 << true << u"(P)* (C)* (U U U U U U)"_s;
        // With current 3, steps 0 to 2 are passed, 3 stands alone and 4 to 7 are upcoming. Passed
        // and current steps can be picked, upcoming ones cannot.
        QTest::newRow("sign up") << 3 << true << u"(P* P* P)* (C)* (U U U U)"_s;
        QTest::newRow("last step") << 7 << true << u"(P* P* P* P* P* P* P)* (C)*"_s;
        // The same position as the sign up row: turning jumping off removes every star but leaves
        // the grouping as it was.
        QTest::newRow("display only") << 3 << false << u"(P P P) (C) (U U U U)"_s;
    }
    void progressBarGroups()
    {
        QFETCH(int, current);
        QFETCH(bool, jumpable);
        QFETCH(QString, segments);
        QCOMPARE(describe(current, jumpable), segments);
    }

    void languageExamples_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("English") << u"en"_s << u"English"_s << u"Let\u2019s meet tomorrow."_s;
        QTest::newRow("Thai, without closing punctuation") << u"th"_s << u"ไทย"_s << u"พรุ่งนี้เจอกัน"_s;
        QTest::newRow("Japanese") << u"ja"_s << u"日本語"_s << u"明日会いましょう。"_s;
        // A code that is not known comes back unchanged as both label and sentence, so the caller
        // gets text to show rather than an empty string.
        QTest::newRow("unknown") << u"xx"_s << u"xx"_s << u"xx"_s;
        // Codes are matched exactly, so "EN" takes the unknown path and does not become "English".
        QTest::newRow("case matters") << u"EN"_s << u"EN"_s << u"EN"_s;
    }
    void languageExamples()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QFETCH(QString, sentence);
        QCOMPARE(OnboardingStories::languageLabel(code), label);
        QCOMPARE(OnboardingStories::languageExample(code), sentence);
    }

    void toneSamples_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("opening");
        QTest::newRow("casual") << u"casual"_s << u"Hey Maya,\n\nAll done"_s;
        QTest::newRow("unknown reads as casual") << u"breezy"_s << u"Hey Maya,\n\nAll done"_s;
        // The apostrophe is the curly one, U+2019. Typing a straight one here would make the
        // comparison fail.
        QTest::newRow("work casual") << u"work_casual"_s << u"Hi Maya,\n\nThe presentation’s ready."_s;
        QTest::newRow("formal") << u"formal"_s << u"Hi Maya,\n\nThe presentation is ready for your review."_s;
        QTest::newRow("professional") << u"professional"_s << u"Hi Maya,\n\nThe presentation is complete."_s;
        QTest::newRow("punchy") << u"punchy"_s << u"Maya \u2014 presentation’s ready."_s;
    }
    void toneSamples()
    {
        QFETCH(QString, tone);
        QFETCH(QString, opening);
        const QString sample = OnboardingStories::messageSample(tone);
        // Only the opening is pinned, so the rest of a sample can be reworded freely. On failure
        // the whole sample is printed.
        QVERIFY2(sample.startsWith(opening), qPrintable(sample));
    }

    void lessonPosters_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("poster");
        QTest::newRow("trackpad") << u"onboarding-trackpad"_s << u"OnboardingTrackpad"_s;
        QTest::newRow("wake") << u"onboarding-wake"_s << u"OnboardingWake"_s;
        QTest::newRow("always on") << u"onboarding-always-on"_s << u"OnboardingAlwaysOn"_s;
        // A video name without a poster of its own falls back to the always-on poster.
        QTest::newRow("anything else") << u"intro"_s << u"OnboardingAlwaysOn"_s;
    }
    void lessonPosters()
    {
        QFETCH(QString, video);
        QFETCH(QString, poster);
        QCOMPARE(OnboardingStories::lessonPoster(video), poster);
    }
};

QTEST_GUILESS_MAIN(TestOnboardingComponents)
#include "tst_onboarding_components.moc"
