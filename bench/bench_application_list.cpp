// Milliseconds to list the installed applications a voice command may open: cold (every desktop
// entry read, names in every language) and from the one-minute cache, over 400 entries.
#include "Core/SystemClock.h"
#include "Platform/Workspace/DesktopApplications.h"
#include "VoiceCommands/ApplicationDirectory.h"
#include "support/ScriptedApplicationLauncher.h"
#include "support/ScriptedWorkspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kEntries = 400;
constexpr int kPasses = 5;

void report(const QString &name, double value, const QString &goal)
{
    // Rounds to three decimals by way of an int: 0.01234 ms becomes 12, then 0.012.
    const QJsonObject line{
        {u"name"_s, name}, {u"value"_s, qRound(value * 1000) / 1000.0}, {u"unit"_s, u"ms"_s}, {u"goal"_s, goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

// Takes its list by value, so sorting leaves the caller's samples in pass order. The list must not
// be empty; of five samples it returns index 2, the third smallest.
double median(QList<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString applications = folder.filePath(u"applications"_s);
    QDir().mkpath(applications);
    for (int i = 0; i < kEntries; ++i) {
        QFile entry(u"%1/org.example.App%2.desktop"_s.arg(applications).arg(i));
        if (!entry.open(QIODevice::WriteOnly))
            return 1;
        // arg() fills each %1 with the entry's number and leaves the %u of Exec as it is, since
        // only digits mark a place. The file closes, and so is flushed, when entry goes out of
        // scope at the end of each turn.
        entry.write(u"[Desktop Entry]\nType=Application\nName=Application %1\nName[de]=Anwendung %1\n"
                    "Name[ru]=Приложение %1\nName[fr]=Application %1 fr\nComment=Does things\nExec=/usr/bin/true %u\n"
                    "Icon=app\nCategories=Utility;\n"_s.arg(i)
                        .toUtf8());
    }
    ScriptedWorkspace workspace;
    for (int i = 0; i < 10; ++i)
        workspace.addApplication({u"org.example.Running%1"_s.arg(i), u"Running %1"_s.arg(i), 100 + i, quint64(i + 1)});
    ScriptedApplicationLauncher launcher;
    SystemClock clock;
    const QStringList folders{applications};

    QList<double> cold;
    QList<double> cached;
    qsizetype listed = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        // A new directory for each pass means the first listing finds no earlier result to reuse;
        // one shared by all passes would be cold only once. Cold refers to that cache alone: the
        // entry files were written moments ago and nothing here empties the system's file cache.
        ApplicationDirectory directory(workspace, launcher, clock,
                                       [folders] { return DesktopApplications::scan(folders, u"en_US"_s); });
        QElapsedTimer timer;
        timer.start();
        listed = directory.installedApplicationCandidates(120).size();
        cold.append(double(timer.nsecsElapsed()) / 1e6);
        // Restarting drops the cold listing from the second sample. The clock is the real one and
        // this call follows at once, well inside the cache's minute.
        timer.restart();
        (void)directory.installedApplicationCandidates(120);
        cached.append(double(timer.nsecsElapsed()) / 1e6);
    }
    report(u"application_list_cold_400_entries"_s, median(cold), u"<= 100"_s);
    report(u"application_list_cached"_s, median(cached), u"<= 1"_s);
    // The count comes from the last pass's cold listing. With 400 entries on disk the limit of 120
    // must be reached, so a scan that found too few fails the run, though its figures are already
    // printed.
    return listed == 120 ? 0 : 1;
}
