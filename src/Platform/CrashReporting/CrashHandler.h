// Catches this process's fatal faults (signals, uncaught exceptions, Qt fatal messages) and
// leaves one crash record per run in the private outbox, for the next start to report.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class CrashHandler
{
public:
    struct Options {
        // The private outbox; made 0700 when missing.
        QString folder;
        // The release the record names ("1.4.0+212").
        QByteArray buildIdentity;
        // Without a reporting key only the marker is written: no stack, no message, no maps.
        bool detailed = true;
        // Cleans an exception or fatal message before it is written.
        std::function<QString(const QString &)> cleanText;
    };

    // Once per process, as early as possible. Looks at what earlier runs left, then opens this
    // run's record and installs the handlers (on an alternate signal stack). Returns false when
    // the outbox cannot be made private; nothing is installed then.
    static bool install(const Options &options);

    // An earlier run ended in a crash (detailed or marker-only record found at install).
    [[nodiscard]] static bool crashedLastRun();
    // The stems ("<folder>/run-<pid>-<ms>") of earlier runs whose detailed records wait to be
    // reported; a stem's files are "<stem>.record", "<stem>.breadcrumbs" and "<stem>.scope".
    [[nodiscard]] static QStringList previousCrashStems();
    // This run's stem, or empty when the handler is not installed.
    [[nodiscard]] static QString currentRunStem();
    // What must happen before the process dies of a fault, whatever else fails: it runs first, also
    // inside a signal handler, so it may only do what is safe there.
    using LastWords = void (*)();
    static void setLastWords(LastWords lastWords);
    // Removes every file of the run `stem`.
    static void removeRun(const QString &stem);

    static constexpr char recordSuffix[] = ".record";
    static constexpr char breadcrumbsSuffix[] = ".breadcrumbs";
    static constexpr char scopeSuffix[] = ".scope";
};
