// The analytics part of the launch: the restored user is identified before anything is reported,
// attribution starts with that user, and an install that finished onboarding is grandfathered
// before its first-launch hit.
#include "App/LaunchAnalytics.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AppsFlyerAnalyticsService.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingInstallAttributionSdk.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the launch once per row against two recording doubles and compares the calls each one
// noted. The lists are kept apart, so order is checked within each, not between them.
class TestLaunchAnalytics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void order_data()
    {
        QTest::addColumn<bool>("onboarded");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("sdkCalls");
        // Both rows begin with these two calls, built from the key and app id given to the
        // attribution service below; the rows differ only in what follows.
        const QStringList started{u"developerKey key"_s, u"appId 1234567890"_s};
        QTest::newRow("fresh install, nobody signed in")
            << false << QString() << QStringList{u"track app_launched"_s, u"funnel app_first_launch"_s}
            << (started + QStringList{u"start"_s});
        // The restored id must reach the SDK as customerUserId before start, just as identify
        // precedes the first tracked event.
        QTest::newRow("onboarded, user restored")
            << true << u"user-1"_s
            << QStringList{u"identify user-1"_s, u"track app_launched"_s, u"grandfatherFunnel"_s, u"funnel app_first_launch"_s}
            << (started + QStringList{u"customerUserId user-1"_s, u"start"_s});
    }
    void order()
    {
        QFETCH(bool, onboarded);
        QFETCH(QString, userId);
        // A new directory per row keeps one row's onboarding flag out of the next.
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
        settings.setValue(u"nolvar.onboardingCompleted"_s, onboarded);
        RecordingAnalyticsSink sink;
        RecordingInstallAttributionSdk sdk;
        AppsFlyerAnalyticsService attribution(sdk, settings, {u"key"_s, u"1234567890"_s});

        // The table writes "nobody signed in" as an empty string; run gets nullopt for it, not an
        // empty id.
        LaunchAnalytics::run(sink, attribution, settings,
                             userId.isEmpty() ? std::nullopt : std::optional<QString>(userId));
        // Delivers events still queued on this thread, so calls made through them are recorded
        // before the lists are compared.
        QCoreApplication::sendPostedEvents();
        QTEST(sink.calls, "calls");
        QTEST(sdk.calls, "sdkCalls");
    }
};

QTEST_GUILESS_MAIN(TestLaunchAnalytics)
#include "tst_launch_analytics.moc"
