#include "Core/SettingsStore.h"
#include "TextDelivery/DeliverySettings.h"
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "PrivacySweep.h"
#include "support/BuildTree.h"

#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
const DictationRun::Secrets secrets{u"e2e-access-Wl4n"_s, u"e2e-refresh-Wl4n"_s,
                                    u"4f0c2a8e6b1d3f5a7c9e0b2d4f6a8c1e3b5d7f9a0c2e4b6d8f1a3c5e7b9d0f2a"_s};
const DictationRun::Dictation dictation{u"Move the planning meeting to Thursday afternoon."_s,
                                        u"move the planning meeting to thursday afternoon"_s,
                                        u"Move the planning meeting to Thursday afternoon."_s};
// The WM_CLASS instances that name the two applications: the one dictated into (the test's own
// window) and the one the user went to before the text was ready.
const QByteArray dictatedInstance = "e2e-notes-h6d2";
const QByteArray elsewhereInstance = "e2e-elsewhere-r5m2";
// The crash-report key the application is given: reports go to the loopback backend.
const QString reportProject = u"7"_s;
const QString reportPath = u"/api/7/store/"_s;

// Where `value` stands in the request bodies, raw or decoded, in any form the sweep knows.
QStringList bodiesHolding(const QList<LoopbackBackend::Request> &requests, const QByteArray &value)
{
    const QList<PrivacySweep::Form> forms = PrivacySweep::formsOf(value);
    QStringList found;
    for (const LoopbackBackend::Request &request : requests) {
        const QByteArray inflated = PrivacySweep::gunzip(request.body);
        for (const PrivacySweep::Form &form : forms) {
            if (request.body.contains(form.bytes) || (!inflated.isEmpty() && inflated.contains(form.bytes)))
                found.append(u"%1 %2 (%3)"_s.arg(QString::fromLatin1(request.method), request.path, form.name));
        }
    }
    return found;
}

// How many stored event rows of `store` have a message starting with `prefix`.
int storedEvents(const QString &store, const QString &prefix)
{
    int rows = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"stored-events"_s);
        db.setDatabaseName(store);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(u"SELECT COUNT(*) FROM DebugEvent WHERE substr(message, 1, length(?)) = ?"_s);
            query.addBindValue(prefix);
            query.addBindValue(prefix);
            if (query.exec() && query.next())
                rows = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(u"stored-events"_s);
    return rows;
}

// The window of another application, in a process of its own, brought in front.
class ForeignWindow
{
public:
    ~ForeignWindow()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool showInFront(const QByteArray &instance, QString *why)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"RESOURCE_NAME"_s, QString::fromLatin1(instance));
        m_process.setProcessEnvironment(env);
        m_process.setProgram(BuildTree::path(NOLVAR_FOREIGN_WINDOW));
        m_process.setArguments({u"Elsewhere"_s});
        m_process.start();
        if (!m_process.waitForStarted(5000)) {
            *why = u"the other window's program did not start: "_s + m_process.errorString();
            return false;
        }
        QByteArray window;
        const bool mapped = QTest::qWaitFor(
            [&] {
                window = xdotool({u"search"_s, u"--onlyvisible"_s, u"--classname"_s, QString::fromLatin1(instance)})
                             .split('\n')
                             .value(0);
                return !window.isEmpty();
            },
            15000);
        if (!mapped) {
            *why = u"the other window never showed"_s;
            return false;
        }
        xdotool({u"windowactivate"_s, u"--sync"_s, QString::fromLatin1(window)});
        // In front as the window manager says, which is what the application reads.
        if (!QTest::qWaitFor([&] { return xdotool({u"getactivewindow"_s}) == window; }, 15000)) {
            *why = u"the other window did not come in front"_s;
            return false;
        }
        return true;
    }

private:
    static QByteArray xdotool(const QStringList &arguments)
    {
        QProcess tool;
        tool.start(u"xdotool"_s, arguments);
        return tool.waitForFinished(5000) ? tool.readAllStandardOutput().trimmed() : QByteArray();
    }

    QProcess m_process;
};
}

// The user holds the hotkey over one window, speaks, lets go, and goes to another application
// before the text is back: the paste is skipped, the journal says so, and the error is reported.
// Which application the user went to is theirs alone: no request the application makes carries
// it, and nothing it writes keeps it; the application dictated into is kept only by the store.
class TestWindowLeftEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theApplicationGoneToIsNeitherSentNorKept()
    {
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        // Read when this process's first window is made.
        qputenv("RESOURCE_NAME", dictatedInstance);
        DictationRun run(secrets, dictation);
        run.setAnswersHeld(true);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        LoopbackBackend &backend = run.backend();
        QUrl dsn = backend.baseUrl();
        dsn.setUserName(u"e2ekey0123456789"_s);
        dsn.setPath(u"/"_s + reportProject);
        run.setEnvironmentValue(u"NOLVAR_SENTRY_DSN"_s, dsn.toString());
        backend.setReply("POST", reportPath, LoopbackBackend::Reply::json(200, QJsonObject{{u"id"_s, u"0"_s}}));
        QVERIFY2(run.launch(), qPrintable(run.failure()));

        QVERIFY2(run.dictate(), qPrintable(run.failure()));
        ForeignWindow elsewhere;
        QString why;
        QVERIFY2(elsewhere.showInFront(elsewhereInstance, &why), qPrintable(why));
        run.releaseAnswers();

        QVERIFY2(run.waitForJournalLine(u"paste skipped"_s), qPrintable(run.failure()));
        // The text is not lost: the history keeps it. Written after the delivery, as are the reports.
        QVERIFY2(run.waitForHistory(dictation.polished), qPrintable(run.failure()));
        QVERIFY2(QTest::qWaitFor([&] { return backend.count("POST", reportPath) > 0; }, 15000),
                 qPrintable(run.journal().messages()));
        // The stored rows are what a bug report carries; the row of the skipped paste is saved a
        // moment after the line.
        const auto skipStored = [&] { return storedEvents(run.home().historyStorePath(), u"paste skipped"_s) > 0; };
        QVERIFY2(QTest::qWaitFor(skipStored, 15000), "the skipped paste never reached the stored events");
        QVERIFY2(run.quit(), qPrintable(run.failure()));
        QCOMPARE(run.field().text(), QString());

        // The skipped paste's line says that some other application was in front, not which.
        const QJsonObject skipped = run.journal().firstWithMessage(u"paste skipped"_s);
        QVERIFY2(skipped.value(u"payload"_s).toObject().contains(u"actual_foreground"_s),
                 qPrintable(QString::fromUtf8(QJsonDocument(skipped).toJson())));
        // The failed paste was reported, under its signature.
        const QList<LoopbackBackend::Request> reports = backend.requests("POST", reportPath);
        QVERIFY2(std::any_of(reports.cbegin(), reports.cend(),
                             [](const LoopbackBackend::Request &r) { return r.body.contains("voice.paste_failed"); }),
                 qPrintable(QString::number(reports.size()) + u" reports, none of the failed paste"_s));

        // Every request: the recording, the reports, whatever else went out.
        const QList<LoopbackBackend::Request> requests = backend.requests();
        // What was sent and what was kept are checked together, so that a failure lists every place.
        QStringList leaks = bodiesHolding(requests, elsewhereInstance);
        // The application dictated into goes to the services that need it, the polish and the
        // sorting of applications into kinds, and nowhere else: into no report.
        QList<LoopbackBackend::Request> notServices = requests;
        notServices.removeIf([](const LoopbackBackend::Request &r) {
            return r.path.startsWith(u"/v2/ai"_s) || r.path == u"/apps/classify"_s;
        });
        leaks += bodiesHolding(notServices, dictatedInstance);

        // On disk: the journal (what the diagnostics upload sends the tail of), the crash-report
        // outbox, the store, the settings. The store keeps the application dictated into, for the
        // history and the retry; the other one nothing keeps. The skipped paste's text went to the
        // clipboard, whose history the settings keep on purpose with the application each entry
        // came from; taken out, nothing else in the file may.
        {
            SettingsStore settings(run.home().settingsPath());
            QVERIFY(settings.get(DeliverySettings::clipboardItems).contains(dictation.polished.toUtf8()));
            settings.reset(DeliverySettings::clipboardItems);
            settings.sync();
        }
        PrivacySweep sweep({run.home().root()});
        sweep.addSecret(u"application gone to"_s, QString::fromLatin1(elsewhereInstance));
        const QString store = run.home().historyStorePath();
        sweep.addConfined(u"application dictated into"_s, QString::fromLatin1(dictatedInstance),
                          [store](const QString &file) { return file.startsWith(store); });
        const QList<PrivacySweep::Finding> violations = sweep.violations();
        if (!violations.isEmpty())
            leaks.append(PrivacySweep::listed(violations));
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u'\n')));
        // The sweep reads inside the store, and finds there the application dictated into.
        const QList<PrivacySweep::Finding> all = sweep.occurrences();
        QVERIFY2(std::any_of(all.cbegin(), all.cend(),
                             [&](const PrivacySweep::Finding &f) { return f.file.startsWith(store); }),
                 qPrintable(PrivacySweep::listed(all)));
    }
};

NOLVAR_END_TO_END_MAIN(TestWindowLeftEndToEnd)
#include "tst_window_left_end_to_end.moc"
