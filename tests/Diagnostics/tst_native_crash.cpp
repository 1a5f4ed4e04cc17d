// A helper program crashes for real; the run after it must know and report the crash.
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable.
extern char **environ;

using namespace Qt::StringLiterals;

namespace
{
// The first report is searched for these words, and finding them there fails the test.
constexpr char dictated[] = "purple elephants dance at midnight";
// Nothing listens there: reports stay in the outbox, where the test reads them.
constexpr char reportingKey[] = "http://publickey@127.0.0.1:9/1";

// The helper prints its own reading and run() subtracts it from this one. That works because the
// monotonic clock is common to the processes of one machine and does not jump when the wall clock
// is set.
qint64 monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before the multiplication, so the product is computed in 64 bits. Two seconds and 5
    // ns give 2'000'000'005.
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// What one run left behind. When finished is false the helper could not be started or had to be
// killed, and the other fields keep their defaults. After a finished run either exitCode or
// signalNumber is set: -1 means it did not exit by itself, 0 that no signal ended it.
struct HelperRun {
    bool finished = false;
    int exitCode = -1;
    int signalNumber = 0;
    QByteArray output;
    // From the helper's "crashing at" line to its end, as this process saw it end; -1 without one.
    qint64 crashToEndMs = -1;
};

// One sandboxed user: the helper's data and settings live here across its runs.
class HelperHome
{
public:
    // Holds the crash records, the run files and the finished reports, told apart by their name
    // patterns.
    [[nodiscard]] QString outbox() const { return m_dir.filePath(u"data/nolvar/crash-reports"_s); }
    [[nodiscard]] QList<QByteArray> journalLines() const
    {
        QFile journal(m_dir.filePath(u"data/nolvar-debug.jsonl"_s));
        if (!journal.open(QIODevice::ReadOnly))
            return {};
        // A last line without its line feed stays in the list, so a crash line that was cut short
        // reaches the checks instead of vanishing.
        QList<QByteArray> lines = journal.readAll().split('\n');
        // A whole last line ends with its line feed.
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Runs the helper once and blocks until it has ended. Successive calls on one home see the
    // same data and settings, which is how a "report" run finds the crash of the run before it.
    HelperRun run(const QStringList &arguments, bool withKey = true) const
    {
        QList<QByteArray> environment;
        // The three variables are taken out first, so that the values added below are the only
        // ones. An inherited key would otherwise reach the runs that are meant to have none.
        for (char **entry = environ; *entry; ++entry) {
            const QByteArray variable(*entry);
            if (!variable.startsWith("XDG_DATA_HOME=") && !variable.startsWith("XDG_CONFIG_HOME=")
                && !variable.startsWith("CRASH_HELPER_DSN="))
                environment.append(variable);
        }
        environment.append("XDG_DATA_HOME=" + QFile::encodeName(m_dir.filePath(u"data"_s)));
        environment.append("XDG_CONFIG_HOME=" + QFile::encodeName(m_dir.filePath(u"config"_s)));
        if (withKey)
            environment.append(QByteArray("CRASH_HELPER_DSN=") + reportingKey);
        // The vector holds pointers into the byte arrays, so the list must not change or go away
        // before the spawn. The loop takes references for the same reason: a copy would die with
        // its iteration. A null pointer ends the array, as the call requires.
        std::vector<char *> envp;
        for (QByteArray &variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        // The helper has to lie in the same folder as the test program. posix_spawn() does not
        // search PATH, so the first argument is the full path.
        QList<QByteArray> argumentBytes{QFile::encodeName(QCoreApplication::applicationDirPath() + u"/crash_helper"_s)};
        for (const QString &argument : arguments)
            argumentBytes.append(argument.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &argument : argumentBytes)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        const QByteArray outputPath = QFile::encodeName(m_dir.filePath(u"output.txt"_s));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Output goes to a file, not a pipe: nobody has to read along while the helper runs, and
        // what it wrote before crashing is still there afterwards. Truncating keeps the output of
        // an earlier run out.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        HelperRun result;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        // The actions are released whether or not the spawn worked. Its error comes as the return
        // value, which is kept for the check that follows.
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return result;

        // A handler that hangs must fail the test, not the whole run.
        QElapsedTimer waited;
        waited.start();
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            // The limit lies well above the 10 s after which a stuck handler is ended by its
            // alarm, so that case can finish by itself. After the kill a blocking wait collects
            // the process, and the result stays unfinished.
            if (waited.elapsed() > 30'000) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return result;
            }
            // Polling makes the measured end about 10 ms late at worst, which the limits in the
            // tests leave room for.
            QThread::msleep(10);
        }
        // Read straight after the wait, so that loading the output does not count as part of the
        // crash.
        const qint64 endedNs = monotonicNs();
        result.finished = true;
        if (WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
        // A signal is reported only when it really ended the process. A handler that caught the
        // crash and then exited normally would show up as an exit code instead.
        if (WIFSIGNALED(status))
            result.signalNumber = WTERMSIG(status);
        QFile output(QString::fromLocal8Bit(outputPath));
        if (output.open(QIODevice::ReadOnly))
            result.output = output.readAll();
        for (const QByteArray &line : result.output.split('\n')) {
            // The prefix is 12 characters long and the rest is the helper's monotonic time in
            // nanoseconds. With "crashing at 5000000000" and an end at 5'250'000'000 the result is
            // 250 ms.
            if (line.startsWith("crashing at "))
                result.crashToEndMs = (endedNs - line.mid(12).toLongLong()) / 1'000'000;
        }
        return result;
    }

    // Takes a wildcard pattern. Sorting by name makes the order repeatable, and a folder that does
    // not exist gives an empty list.
    [[nodiscard]] QStringList outboxFiles(const QString &pattern) const
    {
        return QDir(outbox()).entryList({pattern}, QDir::Files, QDir::Name);
    }

    // Returns the raw bytes, so a test can search a report for text anywhere in it before parsing.
    // A file that cannot be opened is left out and shows as a wrong count.
    [[nodiscard]] QList<QByteArray> reports() const
    {
        QList<QByteArray> result;
        for (const QString &name : outboxFiles(u"*.json"_s)) {
            QFile file(outbox() + u'/' + name);
            if (file.open(QIODevice::ReadOnly))
                result.append(file.readAll());
        }
        return result;
    }

private:
    // Removed together with the object, so a test that creates a HelperHome starts with no
    // journal, settings or reports.
    QTemporaryDir m_dir;
};

// Looks at the first exception in the report. Missing parts of the JSON read as empty values, so a
// report without frames gives an empty list, and a frame without a name gives an empty string.
QStringList frameFunctions(const QJsonObject &report)
{
    QStringList functions;
    const QJsonObject exception = report[u"exception"_s][u"values"_s].toArray().first().toObject();
    for (const QJsonValue &frame : exception[u"stacktrace"_s][u"frames"_s].toArray())
        functions.append(frame[u"function"_s].toString());
    return functions;
}
}

class NativeCrashTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aCrashIsReportedOnceAtTheNextStart_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("exceptionType");
        QTest::addColumn<QString>("mechanism");

        QTest::newRow("segmentation fault") << u"segv"_s << SIGSEGV << u"crashBySegfault"_s << u"SIGSEGV"_s << u"signalhandler"_s;
        QTest::newRow("bus error") << u"bus"_s << SIGBUS << u"crashByBusError"_s << u"SIGBUS"_s << u"signalhandler"_s;
        QTest::newRow("illegal instruction") << u"ill"_s << SIGILL << u"crashByIllegalInstruction"_s << u"SIGILL"_s << u"signalhandler"_s;
        QTest::newRow("division by zero") << u"fpe"_s << SIGFPE << u"crashByDivisionByZero"_s << u"SIGFPE"_s << u"signalhandler"_s;
        QTest::newRow("abort") << u"abort"_s << SIGABRT << u"crashByAbort"_s << u"SIGABRT"_s << u"signalhandler"_s;
        // The thread's stack is used up in this case, so the handler can only run on a separate
        // signal stack. The row fails if there is none.
        QTest::newRow("stack overflow") << u"overflow"_s << SIGSEGV << u"crashByStackOverflow"_s << u"SIGSEGV"_s << u"signalhandler"_s;
        // An uncaught exception ends in std::terminate() and a Qt fatal message in abort(), so the
        // last two rows also die of SIGABRT. The report must still name the real cause instead of
        // the signal.
        QTest::newRow("uncaught exception") << u"exception"_s << SIGABRT << u"crashByUncaughtException"_s << u"std::runtime_error"_s << u"terminate"_s;
        QTest::newRow("qt fatal message") << u"qtfatal"_s << SIGABRT << u"crashByQtFatal"_s << u"QtFatal"_s << u"qt_fatal"_s;
    }

    // Three runs share one home: the first crashes, the second has to report it, and the third
    // must find nothing new.
    void aCrashIsReportedOnceAtTheNextStart()
    {
        QFETCH(QString, way);
        QFETCH(int, signalNumber);
        QFETCH(QString, function);
        QFETCH(QString, exceptionType);
        QFETCH(QString, mechanism);
        HelperHome home;

        const HelperRun crashed = home.run({u"crash"_s, way});
        QVERIFY2(crashed.finished, "the crashing run hung");
        QCOMPARE(crashed.signalNumber, signalNumber);
        // The crashing process writes no report itself; that is left to the next start.
        QVERIFY(home.reports().isEmpty());

        // The journal ends with one line for the crash, shaped like the line before it.
        const QList<QByteArray> lines = home.journalLines();
        // One line was written by the helper while it still ran, the other by the crash.
        QCOMPARE(lines.size(), 2);
        const QJsonDocument crashLine = QJsonDocument::fromJson(lines.last());
        QVERIFY2(crashLine.isObject(), lines.last().constData());
        // Parsing the line and writing it out again must give the same bytes. That holds only if
        // the crash line has its keys sorted and no spare spaces, like the lines Qt writes.
        QCOMPARE(crashLine.toJson(QJsonDocument::Compact), lines.last());
        const QJsonObject line = crashLine.object();
        QCOMPARE(line.keys(), QJsonDocument::fromJson(lines.first()).object().keys());
        QCOMPARE(line[u"kind"_s].toString(), u"error"_s);
        QCOMPARE(line[u"payload"_s][u"signal"_s].toInt(), signalNumber);
        // The journal tells three kinds of crash apart. The rows not named here came in as a plain
        // signal.
        const QString crashKind = way == u"exception"_s ? u"exception"_s : way == u"qtfatal"_s ? u"qt-fatal"_s : u"signal"_s;
        QCOMPARE(line[u"payload"_s][u"crash"_s].toString(), crashKind);
        const QDateTime at = QDateTime::fromString(line[u"ts"_s].toString(), Qt::ISODateWithMs);
        // The line was written moments ago, so its time has to lie within a minute of now, in UTC.
        QVERIFY2(qAbs(at.secsTo(QDateTime::currentDateTimeUtc())) < 60, qPrintable(line[u"ts"_s].toString()));

        // Today's budget is used up before this start: the crash goes out all the same.
        const HelperRun next = home.run({u"report"_s});
        QCOMPARE(next.exitCode, 0);
        QVERIFY2(next.output.contains("(crashedLastRun=true)"), next.output.constData());
        const QList<QByteArray> reports = home.reports();
        QCOMPARE(reports.size(), 1);
        QVERIFY2(!reports.first().contains(dictated), reports.first().constData());
        // Once the report is made, the files of the crashed run have to be gone.
        QVERIFY(home.outboxFiles(u"run-*"_s).isEmpty());

        const QJsonObject report = QJsonDocument::fromJson(reports.first()).object();
        QCOMPARE(report[u"level"_s].toString(), u"fatal"_s);
        const QJsonObject exception = report[u"exception"_s][u"values"_s].toArray().first().toObject();
        QCOMPARE(exception[u"type"_s].toString(), exceptionType);
        QCOMPARE(exception[u"mechanism"_s][u"type"_s].toString(), mechanism);
        // The default is true, so a missing "handled" fails as well: the field has to be there and
        // be false.
        QCOMPARE(exception[u"mechanism"_s][u"handled"_s].toBool(true), false);
        const QStringList functions = frameFunctions(report);
        // Any frame will do, since the handler or the C library may stand above the function that
        // crashed. Names are searched rather than compared, because a full name can carry more
        // than the bare function.
        QVERIFY2(std::any_of(functions.cbegin(), functions.cend(), [&](const QString &name) { return name.contains(function); }),
                 qPrintable(functions.join(u" | "_s)));
        // The crashed run's own scope, session and breadcrumbs travel with it.
        QCOMPARE(report[u"user"_s][u"id"_s].toString(), u"user-42"_s);
        QCOMPARE(report[u"contexts"_s][u"session"_s][u"status"_s].toString(), u"crashed"_s);
        const QJsonArray breadcrumbs = report[u"breadcrumbs"_s][u"values"_s].toArray();
        QVERIFY(std::any_of(breadcrumbs.begin(), breadcrumbs.end(),
                            [](const QJsonValue &b) { return b[u"category"_s].toString() == u"transcribe"_s; }));
        // This text belongs to the start that makes the report. Finding it would mean that
        // breadcrumbs of the new run were mixed into those of the crashed one.
        QVERIFY(std::none_of(breadcrumbs.begin(), breadcrumbs.end(), [](const QJsonValue &b) {
            return b[u"message"_s].toString().contains(u"crashedLastRun=true"_s);
        }));

        // Reported once: the start after that is a normal one.
        const HelperRun after = home.run({u"report"_s});
        QVERIFY2(after.output.contains("(crashedLastRun=false)"), after.output.constData());
        // Still one, because the first report could not be delivered and stays in the outbox. A
        // second would mean that the same crash was reported again.
        QCOMPARE(home.reports().size(), 1);
    }

    // The counterpart to the crash tests: after a normal exit the next start must neither claim a
    // crash nor make a report.
    void aCleanExitLeavesNothingBehind()
    {
        HelperHome home;
        const HelperRun clean = home.run({u"clean"_s});
        QCOMPARE(clean.exitCode, 0);
        QCOMPARE(clean.signalNumber, 0);
        QVERIFY(home.outboxFiles(u"run-*"_s).isEmpty());

        const HelperRun next = home.run({u"report"_s});
        QVERIFY2(next.output.contains("(crashedLastRun=false)"), next.output.constData());
        QVERIFY(home.reports().isEmpty());
    }

    void aFaultInsideTheHandlerStillEndsTheProcess()
    {
        HelperHome home;
        // The handler asks the exception for its message, which faults in turn.
        const HelperRun crashed = home.run({u"crash"_s, u"handler-fault"_s});
        QVERIFY2(crashed.finished, "the handler looped or hung");
        // An uncaught exception would normally end in SIGABRT. SIGSEGV shows that the second
        // fault, the one inside the handler, ended the process.
        QCOMPARE(crashed.signalNumber, SIGSEGV);
        // At once: the fault is the handler's own, not a second thread's to wait out (3 s).
        QVERIFY2(crashed.crashToEndMs >= 0 && crashed.crashToEndMs < 2000, qPrintable(QString::number(crashed.crashToEndMs)));

        const HelperRun next = home.run({u"report"_s});
        QVERIFY2(next.output.contains("(crashedLastRun=true)"), next.output.constData());
        const QList<QByteArray> reports = home.reports();
        QCOMPARE(reports.size(), 1);
        const QJsonObject exception =
            QJsonDocument::fromJson(reports.first()).object()[u"exception"_s][u"values"_s].toArray().first().toObject();
        // The report still names the type, although asking the exception for its message brought
        // the handler down.
        QVERIFY2(exception[u"type"_s].toString().contains(u"FaultingException"_s), reports.first().constData());
    }

    // A record that cannot be written (a disk that stopped answering) must not keep a crashed
    // program on the screen: the handler's alarm ends it. A real alarm, so this waits its 10 s.
    void aHandlerStuckInItsRecordIsEndedByItsAlarm_data()
    {
        // Both ways into the handler are tried, the signal and the uncaught exception, since
        // either can get stuck in its record.
        QTest::addColumn<QString>("way");
        QTest::newRow("signal") << u"stuck-record"_s;
        QTest::newRow("uncaught exception") << u"stuck-exception"_s;
    }

    void aHandlerStuckInItsRecordIsEndedByItsAlarm()
    {
        QFETCH(QString, way);
        HelperHome home;
        const HelperRun crashed = home.run({u"crash"_s, way});
        QVERIFY2(crashed.finished, "the stuck handler was never ended");
        // Checked apart from the range below: -1 means the helper never printed its "crashing at"
        // line, and its output then says more than the number.
        QVERIFY2(crashed.crashToEndMs >= 0, crashed.output.constData());
        // The default action of SIGALRM ends the process, so this signal shows that the alarm did
        // it and not the original crash or the kill in run().
        QCOMPARE(crashed.signalNumber, SIGALRM);
        // The journal's line is written before the record that jams.
        QCOMPARE(home.journalLines().size(), 2);
        // Leaves room around the 10 s. An end after 3'000 ms would have another cause than the
        // alarm, while 10'050 ms passes.
        QVERIFY2(crashed.crashToEndMs >= 9'000 && crashed.crashToEndMs < 15'000, qPrintable(QString::number(crashed.crashToEndMs)));
    }

    void aStartThatDiedNamingFramesDoesNotTryAgain()
    {
        HelperHome home;
        QCOMPARE(home.run({u"crash"_s, u"segv"_s}).signalNumber, SIGSEGV);
        // As a start leaves the record when reading a module's symbols brought it down.
        const QStringList records = home.outboxFiles(u"*.record"_s);
        // There has to be exactly one record, because the next lines change the first one found.
        QCOMPARE(records.size(), 1);
        QFile record(home.outbox() + u'/' + records.first());
        QVERIFY(record.open(QIODevice::Append));
        // The leading line feed puts the mark on a line of its own, whatever the record ended
        // with.
        record.write("\nsymbolising\n");
        // Closing writes the buffered mark to disk, so the next run is sure to read it.
        record.close();

        QCOMPARE(home.run({u"report"_s}).exitCode, 0);
        const QList<QByteArray> reports = home.reports();
        QCOMPARE(reports.size(), 1);
        const QJsonObject report = QJsonDocument::fromJson(reports.first()).object();
        // Joined without a separator, nameless frames give an empty string. A report with no
        // frames at all would pass here too, which is why the frames are looked at next.
        QVERIFY(frameFunctions(report).join(QString()).isEmpty());
        const QJsonArray frames =
            report[u"exception"_s][u"values"_s].toArray().first()[u"stacktrace"_s][u"frames"_s].toArray();
        // Without names a frame still has to carry its module and the hexadecimal offset in it,
        // enough to look the function up later.
        QVERIFY(std::any_of(frames.begin(), frames.end(), [](const QJsonValue &frame) {
            return frame[u"package"_s].toString().endsWith(u"/crash_helper"_s) && frame[u"module_offset"_s].toString().startsWith(u"0x"_s);
        }));
    }

    void withoutAKeyOnlyTheMarkerIsWritten()
    {
        HelperHome home;
        // False leaves the key out of the helper's environment; run() has also removed an
        // inherited one.
        const HelperRun crashed = home.run({u"crash"_s, u"exception"_s}, false);
        QCOMPARE(crashed.signalNumber, SIGABRT);
        // The journal is this computer's own: its crash line does not wait for a key.
        QCOMPARE(home.journalLines().size(), 2);
        // The pattern matches every file, so one entry means that neither a report nor a run file
        // lies next to the record.
        const QStringList left = home.outboxFiles(u"*"_s);
        QCOMPARE(left.size(), 1);
        QFile record(home.outbox() + u'/' + left.first());
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QByteArray content = record.readAll();
        // A header and an end mark are enough to tell the next start about the crash. The exact
        // comparison shows that no details of the exception were stored without a key.
        QCOMPARE(content, QByteArray("nolvar-crash 1\nend\n"));

        const HelperRun next = home.run({u"report"_s}, false);
        QVERIFY2(next.output.contains("handler crashedLastRun=true"), next.output.constData());
        QVERIFY(!next.output.contains("lifecycle"));
        QVERIFY(home.reports().isEmpty());
        // The marker has served its purpose once it is read. If it stayed, a later start would
        // take the same crash for a new one.
        QVERIFY(home.outboxFiles(u"*"_s).isEmpty());
    }
};

// The QCoreApplication this creates is needed by run(), which asks for applicationDirPath() to
// find the helper.
QTEST_GUILESS_MAIN(NativeCrashTest)
#include "tst_native_crash.moc"
