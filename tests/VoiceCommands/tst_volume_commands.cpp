// The volume commands on a private sound server: a null sink as the default output follows up,
// down, max and mute.
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "TextDelivery/CommandKeyPresses.h"
#include "VoiceCommands/ApplicationDirectory.h"
#include "VoiceCommands/ShortcutDirectory.h"
#include "VoiceCommands/VoiceCommandExecutor.h"
#include "support/PulseTestServer.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedApplicationLauncher.h"
#include "support/ScriptedDesktopShell.h"
#include "support/ScriptedKeyPoster.h"
#include "support/ScriptedSessionControl.h"
#include "support/ScriptedWindowControl.h"
#include "support/ScriptedWorkspace.h"

#include <QCoro/QCoroTask>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestVolumeCommands : public QObject
{
    Q_OBJECT

    PulseTestServer m_server;

    // The sink's volume in percent and its mute state, as the server reports them.
    std::pair<int, bool> sinkState()
    {
        // A failed call leaves empty text, which reads as volume 0 and not muted. No check below
        // expects that pair, so the wait just tries again.
        const QString volume = m_server.pactl({u"get-sink-volume"_s, u"commands_out"_s}).value_or(QString());
        const QString mute = m_server.pactl({u"get-sink-mute"_s, u"commands_out"_s}).value_or(QString());
        static const QRegularExpression percent(u"(\\d+)%"_s);
        return {percent.match(volume).captured(1).toInt(), mute.contains(u"yes"_s)};
    }

private Q_SLOTS:
    // Skipping here skips the whole class on a machine without a sound server. The sink has to
    // exist before it can become the default, and 50% is the start for the sums below.
    void initTestCase()
    {
        QString error;
        if (!m_server.start(&error))
            QSKIP(qPrintable(u"no sound server: "_s + error));
        QVERIFY(m_server.loadNullSink(u"commands_out"_s));
        QVERIFY(m_server.pactl({u"set-default-sink"_s, u"commands_out"_s}));
        QVERIFY(m_server.pactl({u"set-sink-volume"_s, u"commands_out"_s, u"50%"_s}));
    }

    void followsUpDownMaxAndMute()
    {
        PulseAudioHardware audio(m_server.address());
        // The connection is made in the background, so volume actions have to wait until the
        // default output is known.
        QTRY_VERIFY_WITH_TIMEOUT(audio.isReady() && audio.defaultOutputDevice().has_value(), 5000);
        QTemporaryDir folder;
        SettingsStore settings(folder.filePath(u"nolvar.conf"_s));
        ManualClock clock;
        RecordingEventLog log;
        ScriptedKeyPoster keys;
        ScriptedWindowControl windows;
        ScriptedSessionControl session;
        ScriptedDesktopShell shell;
        ScriptedWorkspace workspace;
        ScriptedApplicationLauncher launcher;
        ApplicationDirectory applications(workspace, launcher, clock, [] { return QList<DesktopEntry>{}; });
        ShortcutDirectory shortcuts(launcher, clock, [] { return QList<DesktopShortcut>{}; });
        CommandKeyPresses presses(keys, [] { return true; });
        VoiceCommandExecutor executor(
            {presses, windows, audio, session, shell, applications, shortcuts}, [] { return true; }, settings, clock,
            log);
        // The task is held in a variable so that it lives until waitFor() has finished. An empty
        // result means the action succeeded.
        const auto run = [&](VolumeAction action) {
            auto task = executor.execute(action);
            return QCoro::waitFor(task);
        };

        // Two quick steps build on each other, before the server has announced the first.
        QVERIFY(!run(VolumeAction::up));
        QVERIFY(!run(VolumeAction::up));
        // Steps of 6.25 points fit these figures: 50 goes to 62.5, reported as 63. A second step
        // that started from the old 50 would end at 56.
        QTRY_COMPARE(sinkState(), (std::pair{63, false}));
        QVERIFY(!run(VolumeAction::down));
        // One step down from the exact 62.5 is 56.25, reported as 56.
        QTRY_COMPARE(sinkState(), (std::pair{56, false}));
        QVERIFY(!run(VolumeAction::max));
        QTRY_COMPARE(sinkState(), (std::pair{100, false}));
        QVERIFY(!run(VolumeAction::up));
        QVERIFY(!run(VolumeAction::mute));
        // The step up at full volume must succeed without going past 100, and muting must leave
        // the volume where it was.
        QTRY_COMPARE(sinkState(), (std::pair{100, true}));
        // Mute is a toggle: the same action again brings the sound back at the old volume.
        QVERIFY(!run(VolumeAction::mute));
        QTRY_COMPARE(sinkState(), (std::pair{100, false}));
    }
};

QTEST_GUILESS_MAIN(TestVolumeCommands)
#include "tst_volume_commands.moc"
