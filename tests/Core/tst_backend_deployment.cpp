/*
 * Checks how BackendDeployment turns two URLs and a secret into the names of the settings a copy
 * lacks, and that its notice mentions those names. Rows hold the URLs as text, and the test slot
 * converts them to QUrl, so placeholders and relative addresses can be fed in too. Lists are
 * compared in order: backend URL, web sign-in URL, app secret.
 */
#include "Core/BackendDeployment.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A copy built without its deployment values must say which are missing, by name, and only those.
class TestBackendDeployment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesWhatIsMissing_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("webAuth");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QStringList>("missing");

        const QString api = u"https://api.example.test/"_s;
        const QString web = u"https://example.test/"_s;
        const QString secret = QString(64, u'a');
        QTest::newRow("all there") << api << web << secret << QStringList{};
        // Plain HTTP does not make a loopback address count as missing.
        QTest::newRow("loopback over http is an address") << u"http://127.0.0.1:8080/"_s << web << secret << QStringList{};
        QTest::newRow("no app secret") << api << web << QString() << QStringList{u"NOLVAR_APP_SECRET"_s};
        QTest::newRow("no backend URL") << QString() << web << secret << QStringList{u"NOLVAR_BACKEND_URL"_s};
        QTest::newRow("backend URL left a placeholder")
            << u"$(NOLVAR_BACKEND_URL)"_s << web << secret << QStringList{u"NOLVAR_BACKEND_URL"_s};
        // The scheme is right but the host is empty, so checking the scheme alone would not catch
        // it.
        QTest::newRow("backend URL without a host") << u"https:///v1"_s << web << secret << QStringList{u"NOLVAR_BACKEND_URL"_s};
        QTest::newRow("no web sign-in URL") << api << QString() << secret << QStringList{u"NOLVAR_WEB_AUTH_URL"_s};
        QTest::newRow("web sign-in URL left a placeholder")
            << api << u"<NOLVAR_WEB_AUTH_URL>"_s << secret << QStringList{u"NOLVAR_WEB_AUTH_URL"_s};
        // Without a scheme, QUrl reads this as a relative path and finds no host.
        QTest::newRow("web sign-in URL relative") << api << u"nolvar.app"_s << secret << QStringList{u"NOLVAR_WEB_AUTH_URL"_s};
        // An ftp address counts as missing just like an empty one; this row also fixes the order
        // of the names.
        QTest::newRow("nothing configured")
            << QString() << u"ftp://example.test/"_s << QString()
            << QStringList{u"NOLVAR_BACKEND_URL"_s, u"NOLVAR_WEB_AUTH_URL"_s, u"NOLVAR_APP_SECRET"_s};
    }

    void namesWhatIsMissing()
    {
        QFETCH(QString, backend);
        QFETCH(QString, webAuth);
        QFETCH(QString, secret);
        QFETCH(QStringList, missing);
        QCOMPARE(BackendDeployment::missingSettings(QUrl(backend), QUrl(webAuth), secret), missing);
    }

    void noticeNamesAllThreeSettings()
    {
        const QString notice = BackendDeployment::notice();
        QVERIFY(notice.startsWith(u"This copy of Nolvar has no backend configured"_s));
        // The name is passed as the failure message, so a failed run tells which setting the
        // notice left out.
        for (const char *name : {"NOLVAR_BACKEND_URL", "NOLVAR_WEB_AUTH_URL", "NOLVAR_APP_SECRET"})
            QVERIFY2(notice.contains(QLatin1StringView(name)), name);
    }
};

QTEST_GUILESS_MAIN(TestBackendDeployment)
#include "tst_backend_deployment.moc"
