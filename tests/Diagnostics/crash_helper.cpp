// A small program with the crash handler installed the way the application installs it.
//   crash_helper crash <way>   logs dictated text (a journal line among it), prints "crashing
//                              at <monotonic ns>", then dies in the named way
//   crash_helper clean         starts and exits normally
//   crash_helper report        starts with today's report budget used up, reports what an
//                              earlier run left and prints the state
// $CRASH_HELPER_DSN is the reporting key (none when unset); the outbox and the event journal
// ("nolvar-debug.jsonl") follow $XDG_DATA_HOME.
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/NativeCrashCapture.h"
#include "Diagnostics/DiagnosticsSettings.h"
#include "Diagnostics/EventJournal.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "Platform/CrashReporting/CrashHandler.h"
#include "Platform/CrashReporting/CrashReportClient.h"
#include "Platform/CrashReporting/OutboxCrashReportTransport.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
constexpr char dictated[] = "purple elephants dance at midnight";

[[gnu::noinline]] void crashBySegfault()
{
    volatile int *nowhere = nullptr;
    *nowhere = 1;
}

[[gnu::noinline]] void crashByBusError()
{
    // Reading a mapped page beyond the end of its file.
    char path[] = "/tmp/crash-helper-XXXXXX";
    const int fd = ::mkstemp(path);
    ::unlink(path);
    auto *page = static_cast<volatile char *>(::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0));
    std::printf("%d\n", page[0]);
}

[[gnu::noinline]] void crashByIllegalInstruction()
{
    __builtin_trap();
}

[[gnu::noinline]] void crashByDivisionByZero()
{
    // Both operands unknown to the compiler, so it emits a real division.
    volatile int dividend = 7;
    volatile int zero = 0;
    volatile int result = dividend / zero;
    std::printf("%d\n", result);
}

[[gnu::noinline]] void crashByAbort()
{
    std::abort();
}

volatile bool g_keepGoing = true;

[[gnu::noinline]] int crashByStackOverflow(int depth)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    return g_keepGoing ? crashByStackOverflow(depth + 1) + frame[0] : 0;
}

[[gnu::noinline]] void crashByUncaughtException()
{
    throw std::runtime_error(std::string("paste failed: \"") + dictated + "\"");
}

[[gnu::noinline]] void crashByQtFatal()
{
    qFatal("Dictation failed: \"%s\"", dictated);
}

// Faults while the handler asks it for its message.
struct FaultingException : std::exception {
    const char *what() const noexcept override
    {
        const char *const *volatile nowhere = nullptr;
        return *nowhere;
    }
};

[[gnu::noinline]] void crashInsideTheHandler()
{
    throw FaultingException();
}

// This run's record is swapped for a pipe nobody reads, with room left for the record's first
// lines only: the handler then blocks in the middle of its record, as on a disk that stopped
// answering. The read end stays open, so the writes wait rather than fail.
bool jamTheRecord()
{
    struct stat record {};
    const QByteArray path = QFile::encodeName(CrashHandler::currentRunStem() + QLatin1StringView(CrashHandler::recordSuffix));
    if (::stat(path.constData(), &record) != 0)
        return false;
    int recordFd = -1;
    for (int fd = 0; fd < 1024 && recordFd < 0; ++fd) {
        struct stat candidate {};
        if (::fstat(fd, &candidate) == 0 && candidate.st_dev == record.st_dev && candidate.st_ino == record.st_ino)
            recordFd = fd;
    }
    int ends[2];
    if (recordFd < 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    const int capacity = ::fcntl(ends[1], F_GETPIPE_SZ);
    const QByteArray filler(capacity - 512, 'x');
    for (qsizetype done = 0; done < filler.size();) {
        const ssize_t written = ::write(ends[1], filler.constData() + done, size_t(filler.size() - done));
        if (written <= 0)
            return false;
        done += written;
    }
    return ::fcntl(ends[1], F_SETFL, 0) == 0 && ::dup2(ends[1], recordFd) == recordFd;
}

int crash(const QString &way)
{
    if (way.startsWith(u"stuck-"_s) && !jamTheRecord())
        return 4;
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("crashing at %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(stdout);

    if (way == u"segv"_s)
        crashBySegfault();
    else if (way == u"bus"_s)
        crashByBusError();
    else if (way == u"ill"_s)
        crashByIllegalInstruction();
    else if (way == u"fpe"_s)
        crashByDivisionByZero();
    else if (way == u"abort"_s)
        crashByAbort();
    else if (way == u"overflow"_s)
        return crashByStackOverflow(0);
    else if (way == u"exception"_s)
        crashByUncaughtException();
    else if (way == u"qtfatal"_s)
        crashByQtFatal();
    else if (way == u"handler-fault"_s)
        crashInsideTheHandler();
    else if (way == u"stuck-record"_s)
        crashBySegfault();
    else if (way == u"stuck-exception"_s)
        crashByUncaughtException();
    return 2;
}
}

int main(int argc, char *argv[])
{
    // The test looks at exit statuses, not core files.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);

    const QString dsn = qEnvironmentVariable("CRASH_HELPER_DSN");
    const QString outbox = OutboxCrashReportTransport::defaultFolder();
    if (!NativeCrashCapture::install(dsn, outbox))
        return 3;

    QCoreApplication app(argc, argv);
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    SettingsStore settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/crash-helper.conf"_s);
    auto transport = std::make_unique<OutboxCrashReportTransport>(outbox, dsn, Clock::system());
    auto ownedClient = std::make_unique<CrashReportClient>(Clock::system(), std::move(transport));
    CrashReportClient &client = *ownedClient;
    SentryMonitoringService service(dsn, settings, Clock::system(), std::move(ownedClient));
    EventJournal journal(settings, Clock::system(),
                         QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/'
                             + QString::fromLatin1(EventJournal::fileName));

    if (command == u"report"_s) {
        settings.set(DiagnosticsSettings::crashBudgetDay, SentryMonitoringService::dayStamp(Clock::system().now()));
        settings.set(DiagnosticsSettings::crashBudgetCount, qint64(999));
    }
    service.start();
    for (const CrashBreadcrumb &breadcrumb : client.breadcrumbs()) {
        if (breadcrumb.category == u"lifecycle"_s)
            std::printf("lifecycle: %s\n", qPrintable(breadcrumb.message));
    }
    std::printf("handler crashedLastRun=%s\n", CrashHandler::crashedLastRun() ? "true" : "false");
    std::fflush(stdout);

    if (command == u"report"_s) {
        client.waitForPreviousCrashReports();
        return 0;
    }
    if (command != u"crash"_s || argc < 3)
        return 0;
    service.bindUser(u"user-42"_s);
    service.addBreadcrumb(EventKind::transcribe, u"Whisper final: "_s + QString::fromLatin1(dictated), {},
                          {{u"text"_s, QString::fromLatin1(dictated)}});
    service.addBreadcrumb(EventKind::paste, u"Pasted \""_s + QString::fromLatin1(dictated) + u'"', u"org.gnome.TextEditor"_s, {});
    journal.enqueueJSONLRecord(
        PendingEventRecord::cleaned(EventKind::paste, Clock::system().now(), u"Dictation pasted"_s, {}, {{u"chars"_s, 34}}));
    journal.waitUntilIdle();
    return crash(QString::fromLocal8Bit(argv[2]));
}
