/*
 * Builds one JSON line for a crash and writes it to a descriptor that was opened earlier, without
 * allocating memory. Ordinary threads hand the descriptor over through setTarget and take it back
 * through releaseTarget. The atomic g_target is the only state shared with the crash path. On a
 * crash, write loads that descriptor, reads the clock, has format fill a stack buffer and passes
 * the result to the kernel. The formatting goes through LineBuffer and civilFromDays because a
 * signal handler can use neither printf-style functions nor the C library's date functions.
 */
#include "Platform/CrashReporting/CrashJournalLine.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <unistd.h>

namespace
{
// Atomic because a crash can interrupt any thread, even one in the middle of setTarget; the
// handler then sees either the old or the new descriptor, or -1 for none.
std::atomic<int> g_target{-1};

// Appends to a fixed buffer; once full it stays failed instead of cutting the line short.
class LineBuffer
{
public:
    LineBuffer(char *buffer, unsigned long capacity)
        : m_buffer(buffer)
        , m_capacity(capacity)
    {
    }

    LineBuffer &text(const char *value)
    {
        while (*value)
            put(*value++);
        return *this;
    }
    // Zero-padded to `width` digits.
    LineBuffer &number(long long value, int width = 1)
    {
        if (value < 0) {
            put('-');
            value = -value;
        }
        // The digits are collected last first, so the padding zeros appended after them come out
        // in front: 7 with width 3 is stored as 7, 0, 0 and written as 007.
        char digits[24];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count < width)
            digits[count++] = '0';
        while (count > 0)
            put(digits[--count]);
        return *this;
    }
    // An overflow anywhere in the line makes the length 0, so callers see either the whole line or
    // nothing, never broken JSON.
    [[nodiscard]] unsigned long length() const { return m_failed ? 0 : m_length; }

private:
    void put(char c)
    {
        if (m_length == m_capacity) {
            m_failed = true;
            return;
        }
        m_buffer[m_length++] = c;
    }

    char *m_buffer;
    unsigned long m_capacity;
    unsigned long m_length = 0;
    bool m_failed = false;
};

const char *signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    }
    return "unknown";
}

// The civil UTC date of a day count since 1970-01-01 (proleptic Gregorian), without the C
// library's time functions, none of which may be called from a signal handler.
void civilFromDays(long long days, long long &year, int &month, int &day)
{
    // Counts from 0000-03-01, so that the leap day is the last day of a year, and works in eras of
    // 400 years (146097 days). For day 0 this gives 719468, era 4, day 135080 of the era, year 369
    // of the era, day 306 of the year and month index 10, which is 1 January; January and February
    // belong to the next civil year, so the year is 369 + 1600 + 1 = 1970.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}
}

void CrashJournalLine::setTarget(int fd)
{
    // The new descriptor is in place before the old one is closed. Setting the same descriptor
    // again must not close it, hence the comparison.
    const int previous = g_target.exchange(fd);
    if (previous >= 0 && previous != fd)
        ::close(previous);
}

void CrashJournalLine::releaseTarget(int fd)
{
    // Compares and clears in one step, so a target set by another thread in the meantime is
    // neither cleared nor closed.
    int expected = fd;
    if (fd >= 0 && g_target.compare_exchange_strong(expected, -1))
        ::close(fd);
}

unsigned long CrashJournalLine::format(char *buffer, unsigned long capacity, const char *kind, int signalNumber,
                                       long long epochMs)
{
    // Rounds down rather than towards zero, so the remainder stays in 0 to 999 for times before
    // 1970 too: -1 ms becomes second -1 and 999 ms. The days below are split off in the same way.
    const long long seconds = (epochMs >= 0 ? epochMs : epochMs - 999) / 1000;
    const long long milliseconds = epochMs - seconds * 1000;
    const long long days = (seconds >= 0 ? seconds : seconds - 86399) / 86400;
    const long long secondOfDay = seconds - days * 86400;
    long long year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days, year, month, day);

    // Keys sorted and nothing to escape, as the journal writes every line.
    LineBuffer line(buffer, capacity);
    line.text("{\"kind\":\"error\",\"msg\":\"Nolvar crashed: ").text(signalName(signalNumber));
    line.text("\",\"payload\":{\"crash\":\"").text(kind).text("\",\"signal\":").number(signalNumber);
    line.text(",\"signal_name\":\"").text(signalName(signalNumber)).text("\"},\"ts\":\"");
    line.number(year, 4).text("-").number(month, 2).text("-").number(day, 2).text("T");
    line.number(secondOfDay / 3600, 2).text(":").number(secondOfDay / 60 % 60, 2).text(":").number(secondOfDay % 60, 2);
    line.text(".").number(milliseconds, 3).text("Z\"}");
    return line.length();
}

void CrashJournalLine::write(const char *kind, int signalNumber)
{
    const int fd = g_target.load();
    if (fd < 0)
        return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char buffer[512];
    // One byte is held back from format for the line feed added below.
    const unsigned long length =
        format(buffer, sizeof buffer - 1, kind, signalNumber, static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000);
    if (length == 0)
        return;
    buffer[length] = '\n';
    // One write on a descriptor opened for appending keeps the line whole beside the journal's own.
    ssize_t written = 0;
    // A write interrupted before it transferred anything is repeated; any other error is given up
    // on, as the process is going down anyway.
    do {
        written = ::write(fd, buffer, length + 1);
    } while (written < 0 && errno == EINTR);
}
