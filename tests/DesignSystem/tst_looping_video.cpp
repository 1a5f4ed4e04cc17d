// The looping video view with a one-second clip made here with ffmpeg (a picture track and a tone
// track): it plays in silence, pauses when the application goes to the background and resumes
// where it stopped; a missing video leaves the view empty and reports nothing. The clips the
// application ships are found beside an installed program, are small, loop without a seam and play.
#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/VideoResources.h"
#include "support/BuildTree.h"
#include "support/ScriptedUiEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include "support/qml/DesignSystem.h"

using namespace Qt::StringLiterals;

// Plays clips through the real QML view and watches the QMediaPlayer that its root object exposes.
// `initTestCase` makes a clip in a temporary data folder and installs a scripted environment,
// whose active flag the tests flip to start and pause playback. Each test opens a view of its own
// with `show` and reaches the player with `playerOf`. The folder and the environment are shared by
// all tests, so each one sets the active flag itself before opening a view.
class TestLoopingVideo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    ScriptedUiEnvironment m_environment;

    // Opens the view on a clip name. The name is given as an initial property before the source is
    // set, so it is in place while the component is being created. A load error is only logged,
    // and the root object is then null.
    std::unique_ptr<QQuickView> show(const QString &resource)
    {
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(u"qrc:/"_s);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(320, 180);
        view->setInitialProperties({{u"resource"_s, resource}});
        view->setSource(QUrl(u"qrc:/Nolvar/DesignSystem/LoopingVideoView.qml"_s));
        if (view->status() != QQuickView::Ready)
            qWarning() << view->errors();
        view->show();
        return view;
    }

    // Needs a view that has loaded, since the root object is used unchecked. The result is null if
    // the property holds no media player.
    static QMediaPlayer *playerOf(QQuickView &view)
    {
        return view.rootObject()->property("player").value<QMediaPlayer *>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in `initTestCase` skips every test of the class, including those of the shipped
        // clips, which ffmpeg decodes.
        if (QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty())
            QSKIP("ffmpeg is not installed");
        QVERIFY(m_data.isValid());
        // Set before any view looks for a clip, so names are looked up in the temporary folder and
        // not in the user's own data.
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        QVERIFY(QDir(m_data.path()).mkpath(u"nolvar/videos"_s));
        QProcess ffmpeg;
        // One second at 25 pictures a second, with a 440 Hz tone. The tone matters: without an
        // audio track the checks for silence would prove nothing.
        ffmpeg.start(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-y"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                   u"testsrc=size=160x90:rate=25:duration=1"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                   u"sine=frequency=440:duration=1"_s, u"-c:v"_s, u"libx264"_s, u"-pix_fmt"_s,
                                   u"yuv420p"_s, u"-c:a"_s, u"aac"_s, u"-shortest"_s,
                                   m_data.filePath(u"nolvar/videos/clip.mp4"_s)});
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode(), 0);
        ServiceSlot<UiEnvironment>::set(&m_environment);
    }

    // The slot holds a plain pointer to a member of this object, so it is cleared before that
    // member goes away.
    void cleanupTestCase() { ServiceSlot<UiEnvironment>::set(nullptr); }

    void playsSilentlyOnlyWhileActive()
    {
        m_environment.setAppActive(true);
        auto view = show(u"clip"_s);
        QVERIFY(view->rootObject());
        QMediaPlayer *player = playerOf(*view);
        QVERIFY(player);
        QVERIFY(player->source().isLocalFile());
        // Loading and decoding run asynchronously, so the state is polled for up to ten seconds.
        // The position check after it shows that the clip advances and is not merely marked as
        // playing.
        QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), QMediaPlayer::PlayingState, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 100, 10000);
        // The clip has sound, but nothing plays it: no output and no chosen audio track.
        QVERIFY(player->hasVideo());
        QCOMPARE(player->audioOutput(), nullptr);
        QCOMPARE(player->activeAudioTrack(), -1);
        QCOMPARE(player->loops(), int(QMediaPlayer::Infinite));

        m_environment.setAppActive(false);
        // Checked without waiting: the pause has to take effect within the call that changes the
        // flag.
        QCOMPARE(player->playbackState(), QMediaPlayer::PausedState);
        const qint64 pausedAt = player->position();
        QTest::qWait(300);
        // A player still running would move about 300 ms in this time. The 80 ms allowed are two
        // pictures at 25 a second.
        QVERIFY(std::abs(player->position() - pausedAt) < 80);
        m_environment.setAppActive(true);
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        // Past the clip's one second it starts over instead of stopping.
        QTest::qWait(1500);
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        QCOMPARE(player->error(), QMediaPlayer::NoError);
    }

    void startsOnlyOnceTheApplicationIsActive()
    {
        m_environment.setAppActive(false);
        auto view = show(u"clip"_s);
        QMediaPlayer *player = playerOf(*view);
        QTest::qWait(300);
        // Both stopped and paused are accepted here; the test only rules out playing.
        QVERIFY(player->playbackState() != QMediaPlayer::PlayingState);
        // A later change of the name does not reach the view.
        view->rootObject()->setProperty("resource", u"other"_s);
        m_environment.setAppActive(true);
        QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), QMediaPlayer::PlayingState, 10000);
        QVERIFY(player->source().toString().endsWith(u"clip.mp4"_s));
    }

    void theShippedClipsLoopAndPlay_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"nolvar-wave", "onboarding-trackpad", "onboarding-wake", "onboarding-always-on"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void theShippedClipsLoopAndPlay()
    {
        QFETCH(QString, name);
        const QString shipped = QDir(BuildTree::path(NOLVAR_CLIPS_FOLDER)).filePath(name + u".mp4"_s);
        QVERIFY2(QFileInfo(shipped).isFile(), qPrintable(shipped));
        // The limit is 409600 bytes for each clip.
        QVERIFY2(QFileInfo(shipped).size() <= 400 * 1024, qPrintable(QString::number(QFileInfo(shipped).size())));

        // Installed beside the program, as share/nolvar/videos of its prefix.
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(u"bin"_s) && QDir(prefix.path()).mkpath(u"share/nolvar/videos"_s));
        // An empty file is enough to stand for the program: the lookup is given its path, and the
        // clip is expected in the share folder next to its bin folder.
        QFile program(prefix.filePath(u"bin/nolvar"_s));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        const QString installed = prefix.filePath(u"share/nolvar/videos/"_s + name + u".mp4"_s);
        QVERIFY(QFile::copy(shipped, installed));
        QCOMPARE(VideoResources::locateFor(program.fileName(), name, u"mp4"_s), QUrl::fromLocalFile(installed));
        QVERIFY(VideoResources::locateFor(program.fileName(), u"elsewhere"_s, u"mp4"_s).isEmpty());

        // Its last picture is its first, and between them it moves.
        QProcess ffmpeg;
        // Raw grey output has no headers and one byte a pixel, so every picture is exactly 64 * 36
        // = 2304 bytes and can be found by its index.
        ffmpeg.start(u"ffmpeg"_s,
                     {u"-v"_s, u"error"_s, u"-i"_s, shipped, u"-vf"_s, u"scale=64:36"_s, u"-pix_fmt"_s, u"gray"_s,
                      u"-f"_s, u"rawvideo"_s, u"-"_s});
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode(), 0);
        const QByteArray pictures = ffmpeg.readAllStandardOutput();
        constexpr qsizetype pictureSize = 64 * 36;
        const qsizetype count = pictures.size() / pictureSize;
        // Besides asking for a minimum length, this keeps `count - 1` a valid index below.
        QVERIFY2(count >= 48, qPrintable(QString::number(count)));
        // The mean difference per pixel, in grey levels from 0 to 255. The bytes go through quint8
        // because char may be signed: 200 would read as -56, and its distance from 100 would come
        // out as 156 instead of 100.
        const auto difference = [&](qsizetype a, qsizetype b) {
            double sum = 0;
            for (qsizetype i = 0; i < pictureSize; ++i)
                sum += std::abs(int(quint8(pictures[a * pictureSize + i]))
                                - int(quint8(pictures[b * pictureSize + i])));
            return sum / double(pictureSize);
        };
        // An average below one grey level lets compression noise through but not a visible jump
        // where the loop closes.
        QVERIFY2(difference(0, count - 1) < 1.0, qPrintable(QString::number(difference(0, count - 1))));
        double most = 0;
        // The last picture is left out because it matches the first. One picture that differs
        // clearly is enough to tell a moving clip from a still.
        for (qsizetype frame = 1; frame < count - 1; ++frame)
            most = std::max(most, difference(0, frame));
        QVERIFY2(most > 3.0, qPrintable(QString::number(most)));

        // And the view plays it.
        QVERIFY(QFile::copy(shipped, m_data.filePath(u"nolvar/videos/"_s + name + u".mp4"_s)));
        m_environment.setAppActive(true);
        auto view = show(name);
        QMediaPlayer *player = playerOf(*view);
        QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), QMediaPlayer::PlayingState, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 200, 10000);
        QVERIFY(player->hasVideo());
        QCOMPARE(player->error(), QMediaPlayer::NoError);
    }

    void aMissingVideoLeavesTheViewEmpty()
    {
        m_environment.setAppActive(true);
        auto view = show(u"not-shipped"_s);
        QMediaPlayer *player = playerOf(*view);
        QVERIFY(player->source().isEmpty());
        // Going to the background and back is what resumes a loaded clip; with no source it must
        // neither start the player nor raise an error.
        m_environment.setAppActive(false);
        m_environment.setAppActive(true);
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QCOMPARE(player->error(), QMediaPlayer::NoError);
        // Nor is a path taken for a name.
        auto escaping = show(u"../videos/clip"_s);
        // From the videos folder this path leads to the clip that `initTestCase` made, so the
        // source is empty because the path was refused and not because the file is absent.
        QVERIFY(playerOf(*escaping)->source().isEmpty());
    }
};

QTEST_MAIN(TestLoopingVideo)
#include "tst_looping_video.moc"
