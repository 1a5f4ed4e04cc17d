#include "Platform/CrashReporting/CrashHandler.h"

#include "Core/RuntimeFolder.h"
#include "Platform/CrashReporting/CrashJournalLine.h"
#include "Platform/CrashReporting/CrashRecord.h"
#include "Platform/CrashReporting/CrashReportingPlatformLogging.h"
#include "Platform/CrashReporting/CrashSymbolizer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#define UNW_LOCAL_ONLY
#include <libunwind.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <typeinfo>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
constexpr int handledSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int maxFrames = 128;
constexpr size_t alternateStackSize = 256 * 1024;
// A handler that has not finished by then is stuck: the alarm's default action ends the process.
constexpr unsigned watchdogSeconds = 10;
// How long a second crashing thread waits for the first one's handler to end the process.
constexpr int concurrentCrashWaitMs = 3000;

// Everything the handlers read is prepared at install, so they allocate nothing.
struct InstalledState {
    int recordFd = -1;
    bool detailed = false;
    char build[128] = {};
    std::function<QString(const QString &)> cleanText;
    QString stem;
    QStringList previousStems;
    bool crashedLastRun = false;
    QtMessageHandler previousMessageHandler = nullptr;
};

InstalledState &state()
{
    static InstalledState instance;
    return instance;
}

std::atomic<bool> g_installed{false};
// Run first by every fatal path; async-signal-safe.
std::atomic<CrashHandler::LastWords> g_lastWords{nullptr};

void sayLastWords()
{
    if (const CrashHandler::LastWords lastWords = g_lastWords.load())
        lastWords();
}
// The thread whose handler runs (0: none). Guards against a second fault inside the handler.
std::atomic<pid_t> g_handlingThread{0};

pid_t currentThreadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

// Async-signal-safe formatting into a small buffer, written straight to the record.
class RecordWriter
{
public:
    explicit RecordWriter(int fd)
        : m_fd(fd)
    {
    }
    ~RecordWriter() { flush(); }
    RecordWriter(const RecordWriter &) = delete;
    RecordWriter &operator=(const RecordWriter &) = delete;

    RecordWriter &text(const char *value)
    {
        while (*value)
            put(*value++);
        return *this;
    }
    // One line's worth of text: line breaks become spaces so a value cannot forge a key.
    RecordWriter &line(const char *value, size_t length)
    {
        for (size_t i = 0; i < length; ++i)
            put(value[i] == '\n' || value[i] == '\r' ? ' ' : value[i]);
        return *this;
    }
    RecordWriter &raw(const char *value, size_t length)
    {
        for (size_t i = 0; i < length; ++i)
            put(value[i]);
        return *this;
    }
    RecordWriter &decimal(long long value)
    {
        char digits[24];
        int count = 0;
        unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            put('-');
        while (count > 0)
            put(digits[--count]);
        return *this;
    }
    RecordWriter &hex(unsigned long long value)
    {
        text("0x");
        char digits[16];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value & 0xf];
            value >>= 4;
        } while (value != 0);
        while (count > 0)
            put(digits[--count]);
        return *this;
    }
    void flush()
    {
        size_t done = 0;
        while (done < m_length) {
            const ssize_t written = ::write(m_fd, m_buffer + done, m_length - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                break;
            done += static_cast<size_t>(written);
        }
        m_length = 0;
    }

private:
    void put(char c)
    {
        if (m_length == sizeof m_buffer)
            flush();
        m_buffer[m_length++] = c;
    }

    int m_fd;
    char m_buffer[1024];
    size_t m_length = 0;
};

// Claims the handler for this thread. A nested fault on the same thread gets false at once; a
// crash on another thread waits for the first handler to end the process, then gets false.
bool enterHandler()
{
    const pid_t self = currentThreadId();
    for (int waited = 0;; waited += 10) {
        pid_t expected = 0;
        if (g_handlingThread.compare_exchange_strong(expected, self))
            return true;
        if (expected == self || waited >= concurrentCrashWaitMs)
            return false;
        const timespec pause{0, 10'000'000};
        ::nanosleep(&pause, nullptr);
    }
}

void restoreDefault(int signalNumber)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
}

void writeHeader(RecordWriter &out, const char *kind)
{
    out.text(CrashRecord::magicLine);
    out.flush();
    if (!state().detailed)
        return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    out.text("kind ").text(kind).text("\n");
    out.text("pid ").decimal(::getpid()).text("\n");
    out.text("thread ").decimal(currentThreadId()).text("\n");
    out.text("time ").decimal(now.tv_sec).text("\n");
    out.text("build ").text(state().build).text("\n");
    const int comm = ::open("/proc/thread-self/comm", O_RDONLY | O_CLOEXEC);
    if (comm >= 0) {
        char name[32];
        const ssize_t length = ::read(comm, name, sizeof name);
        ::close(comm);
        if (length > 0)
            out.text("thread-name ").line(name, static_cast<size_t>(length)).text("\n");
    }
    out.flush();
}

void writeFrames(RecordWriter &out, unw_cursor_t &cursor)
{
    for (int i = 0; i < maxFrames; ++i) {
        unw_word_t ip = 0;
        if (unw_get_reg(&cursor, UNW_REG_IP, &ip) < 0 || ip == 0)
            break;
        out.text("frame ").hex(ip).text("\n");
        if (unw_step(&cursor) <= 0)
            break;
    }
}

// Where each module sat in memory, so the next run can name the frames despite address
// randomisation.
void writeMaps(RecordWriter &out)
{
    static char buffer[4096];
    out.text("maps\n");
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    for (;;) {
        const ssize_t length = ::read(maps, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            break;
        out.raw(buffer, static_cast<size_t>(length));
    }
    ::close(maps);
}

void writeEnd(RecordWriter &out)
{
    out.text("end\n");
    out.flush();
    ::fsync(state().recordFd);
}

void onFatalSignal(int signalNumber, siginfo_t *info, void *context)
{
    if (!enterHandler()) {
        // A fault inside the handler itself, or a second crashing thread: no second record,
        // just the default action.
        restoreDefault(signalNumber);
        ::raise(signalNumber);
        return;
    }
    ::alarm(watchdogSeconds);
    sayLastWords();
    // The journal's line first: it is one short write, and says what happened even when the
    // record cannot be finished.
    CrashJournalLine::write("signal", signalNumber);
    {
        RecordWriter out(state().recordFd);
        writeHeader(out, "signal");
        if (state().detailed) {
            out.text("signal ").decimal(signalNumber).text("\n");
            out.text("code ").decimal(info ? info->si_code : 0).text("\n");
            out.text("address ").hex(info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0).text("\n");
            out.flush();
            unw_cursor_t cursor;
#if defined(__x86_64__)
            // Walks from the interrupted code itself, so the first frame is the faulting one.
            const bool ready = context && unw_init_local2(&cursor, static_cast<unw_context_t *>(context), UNW_INIT_SIGNAL_FRAME) == 0;
#else
            Q_UNUSED(context);
            unw_context_t here;
            const bool ready = unw_getcontext(&here) == 0 && unw_init_local(&cursor, &here) == 0;
#endif
            if (ready)
                writeFrames(out, cursor);
            writeMaps(out);
        }
        writeEnd(out);
    }
    // The exit status stays the signal's: the default action runs once this handler returns
    // (a fault re-executes its instruction, a sent signal is delivered again).
    restoreDefault(signalNumber);
    ::raise(signalNumber);
}

// The exception and fatal-message paths run outside a signal handler, so they may use Qt to
// clean the text; the record itself is written the same way. `message` runs inside the guard:
// a fault while it gathers the text ends the process without a loop.
[[noreturn]] void writeRecordAndAbort(const char *kind, const QString &type, const std::function<QString()> &message)
{
    if (enterHandler()) {
        ::alarm(watchdogSeconds);
        sayLastWords();
        CrashJournalLine::write(kind, SIGABRT);
        RecordWriter out(state().recordFd);
        writeHeader(out, kind);
        if (state().detailed) {
            const QByteArray cleanType = type.toUtf8().left(256);
            out.text("type ").line(cleanType.constData(), size_t(cleanType.size())).text("\n");
            out.flush();
            const QString text = message();
            const QString cleaned = state().cleanText ? state().cleanText(text) : QString();
            const QByteArray cleanMessage = cleaned.toUtf8().left(2048);
            out.text("message ").line(cleanMessage.constData(), size_t(cleanMessage.size())).text("\n");
            out.flush();
            unw_context_t here;
            unw_cursor_t cursor;
            if (unw_getcontext(&here) == 0 && unw_init_local(&cursor, &here) == 0)
                writeFrames(out, cursor);
            writeMaps(out);
        }
        writeEnd(out);
    }
    // The abort must not be recorded a second time.
    restoreDefault(SIGABRT);
    std::abort();
}

[[noreturn]] void onTerminate()
{
    QString type = u"std::terminate"_s;
    const std::exception_ptr current = std::current_exception();
    if (current) {
        if (const std::type_info *info = abi::__cxa_current_exception_type())
            type = CrashSymbolizer::demangled(QString::fromUtf8(info->name()));
    }
    writeRecordAndAbort("exception", type, [&current]() -> QString {
        if (!current)
            return {};
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &exception) {
            return QString::fromUtf8(exception.what());
        } catch (...) {
        }
        return {};
    });
}

void onQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (state().previousMessageHandler)
        state().previousMessageHandler(type, context, message);
    if (type == QtFatalMsg)
        writeRecordAndAbort("qt-fatal", u"QtFatal"_s, [&message] { return message; });
}

// Earlier runs: a non-empty record is a crash; an empty one belongs to a run that is still
// going, or to one that was killed without a chance to clean up.
void collectPreviousRuns(const QString &folder, bool detailedNow)
{
    InstalledState &s = state();
    const QStringList names = QDir(folder).entryList({u"run-*"_s + QLatin1StringView(CrashHandler::recordSuffix)}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QString stem = folder + u'/' + name.chopped(qsizetype(std::strlen(CrashHandler::recordSuffix)));
        const QString path = stem + QLatin1StringView(CrashHandler::recordSuffix);
        const std::optional<CrashRecord> record = QFileInfo(path).size() > 0 ? CrashRecord::read(path) : std::nullopt;
        if (record) {
            s.crashedLastRun = true;
            // A marker carries nothing to report, and without a key nothing will report it.
            if (record->kind == CrashRecord::Kind::Marker || !detailedNow)
                CrashHandler::removeRun(stem);
            else
                s.previousStems.append(stem);
            continue;
        }
        const qint64 pid = name.section(u'-', 1, 1).toLongLong();
        const bool alive = pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (!alive)
            CrashHandler::removeRun(stem);
    }
}

void removeCurrentRunAtExit()
{
    // A normal exit is not a crash: this run leaves nothing behind.
    const QString stem = state().stem;
    if (stem.isEmpty())
        return;
    CrashHandler::removeRun(stem);
}

bool installAlternateStack()
{
    void *stack = ::mmap(nullptr, alternateStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED)
        return false;
    stack_t alternate{};
    alternate.ss_sp = stack;
    alternate.ss_size = alternateStackSize;
    return ::sigaltstack(&alternate, nullptr) == 0;
}
}

bool CrashHandler::install(const Options &options)
{
    if (g_installed.exchange(true))
        return true;
    if (!RuntimeFolder::ensurePrivateFolder(options.folder)) {
        qCWarning(lcCrashReportingPlatform) << "crash-report outbox is not a private folder; crashes are not captured";
        g_installed = false;
        return false;
    }
    InstalledState &s = state();
    s.detailed = options.detailed;
    s.cleanText = options.cleanText;
    qstrncpy(s.build, options.buildIdentity.constData(), sizeof s.build);
    collectPreviousRuns(options.folder, options.detailed);

    s.stem = options.folder + u"/run-"_s + QString::number(::getpid()) + u'-' + QString::number(QDateTime::currentMSecsSinceEpoch());
    const QByteArray recordPath = QFile::encodeName(s.stem + QLatin1StringView(recordSuffix));
    s.recordFd = ::open(recordPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (s.recordFd < 0) {
        qCWarning(lcCrashReportingPlatform) << "could not open this run's crash record:" << std::strerror(errno);
        s.stem.clear();
        g_installed = false;
        return false;
    }
    std::atexit(removeCurrentRunAtExit);

    // The unwinder's first use may allocate and take locks; do it now, not in a handler.
    void *warmUp[4];
    unw_backtrace(warmUp, 4);

    if (!installAlternateStack())
        qCWarning(lcCrashReportingPlatform) << "no alternate signal stack: a stack overflow will not be recorded";
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (const int signalNumber : handledSignals)
        ::sigaction(signalNumber, &action, nullptr);
    std::set_terminate(onTerminate);
    s.previousMessageHandler = qInstallMessageHandler(onQtMessage);
    return true;
}

bool CrashHandler::crashedLastRun()
{
    return state().crashedLastRun;
}

QStringList CrashHandler::previousCrashStems()
{
    return state().previousStems;
}

QString CrashHandler::currentRunStem()
{
    return state().stem;
}

void CrashHandler::setLastWords(LastWords lastWords)
{
    g_lastWords.store(lastWords);
}

void CrashHandler::removeRun(const QString &stem)
{
    for (const char *suffix : {recordSuffix, breadcrumbsSuffix, scopeSuffix})
        QFile::remove(stem + QLatin1StringView(suffix));
}
