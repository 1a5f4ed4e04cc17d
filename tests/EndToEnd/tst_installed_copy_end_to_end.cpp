/*
 * Installs the build into a temporary prefix, runs that copy in a quiet room and checks that it
 * loads the model from the prefix. Two signs are combined: an inotify watch shows that the
 * installed file was opened, and the application's output names the path it loaded. The order
 * matters: the watch needs the installed file to exist, and it must be in place before the launch
 * to see the open.
 */
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "HandsFreeUser.h"
#include "support/BuildTree.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
// Counts the opens of one file by any process, from the moment it is made.
class FileOpens
{
public:
    // `path` must exist already, or no watch is made and isValid() stays false.
    explicit FileOpens(const QString &path)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~FileOpens()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    FileOpens(const FileOpens &) = delete;
    FileOpens &operator=(const FileOpens &) = delete;

    [[nodiscard]] bool isValid() const { return m_watch >= 0; }
    // The opens seen since the last call added to those before.
    int count()
    {
        // The events are read in place through a cast pointer, so the buffer needs their
        // alignment.
        alignas(inotify_event) char buffer[4096];
        // The descriptor does not block: once the queue is empty the read fails and the loop ends,
        // so a call returns at once even when nothing was opened.
        for (ssize_t read = 0; (read = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < read;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->wd == m_watch && (event->mask & IN_OPEN))
                    ++m_opens;
                // Events vary in length: a fixed header, then `len` bytes of name.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_opens;
    }

private:
    int m_fd = -1;
    int m_watch = -1;
    int m_opens = 0;
};
}

// The copy scripts/install puts in a prefix, started as a user starts it, runs on the voice-activity
// model installed beside it: listening always on, it opens the model under its prefix, so it keeps
// working whatever becomes of the download cache the build read.
class TestInstalledCopyEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theInstalledCopyOpensTheModelBesideIt()
    {
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        // Declared before the run, so that it is destroyed after it: the folder outlives the
        // program started from it.
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QProcess install;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"NOLVAR_INSTALL_FROM"_s, BuildTree::root().absolutePath());
        install.setProcessEnvironment(environment);
        // Errors and normal output share one stream, so the tail shown on failure holds both.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(u"bash"_s, {BuildTree::path(NOLVAR_INSTALL_SCRIPT), prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().right(2000).constData());
        const QString installedModel = prefix.filePath(u"share/nolvar/models/silero_vad_v5.onnx"_s);
        // Made after the script has finished, so the installer's own opens are not counted.
        FileOpens opens(installedModel);
        QVERIFY(opens.isValid());

        const DictationRun::Secrets secrets{u"installed-access-3Vb7"_s, u"installed-refresh-Pz4k"_s,
                                            u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s};
        DictationRun run(secrets,
                         DictationRun::Dictation{u"Nothing to say."_s, u"nothing to say"_s, u"Nothing to say."_s});
        // Set before prepare() and launch(), so that the run uses the installed executable.
        run.setProgram(prefix.filePath(u"bin/nolvar"_s));
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        QVERIFY(HandsFreeUser::prepare(run.home(), u"always_on"_s, BuildTree::path(NOLVAR_SPEAKER_MODEL_SCRIPT)));
        const QByteArray room = HandsFreeUser::quietRoomSecond();
        // Queued before the launch, as the timer first fires a second later; from then on it adds
        // a second of room tone every second. The timer is declared after `run` and `room`, which
        // its handler refers to, and so is destroyed before them.
        run.playToMicrophone(room);
        QTimer roomTone;
        QObject::connect(&roomTone, &QTimer::timeout, [&run, &room] { run.playToMicrophone(room); });
        roomTone.start(1000);
        QVERIFY2(run.launch(), qPrintable(run.failure()));

        // The wait keeps the event loop turning, which the room tone's timer needs. The opens are
        // counted only after this line has appeared, when the model has been loaded.
        QTRY_VERIFY2_WITH_TIMEOUT(run.output().contains("Silero VAD model ready"), run.output().right(6000).constData(),
                                  30000);
        QVERIFY2(opens.count() > 0, "the installed copy never opened the model installed beside it");
        const QByteArray loaded = run.output();
        // The watch counts opens by any process, so this line ties the load to the application and
        // to the exact path under the prefix.
        QVERIFY2(loaded.contains("Loaded Silero model \"" + QFile::encodeName(installedModel) + '"'),
                 loaded.right(3000).constData());
        QVERIFY2(run.quit(), qPrintable(run.failure()));
    }
};

NOLVAR_END_TO_END_MAIN(TestInstalledCopyEndToEnd)
#include "tst_installed_copy_end_to_end.moc"
