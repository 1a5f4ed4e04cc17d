// The desktop's sound settings started from a PATH of stub programs, each writing down how it was
// called: the desktop's own panel where it is installed, else the sound server's mixer, and
// nothing (and a refusal to say so) where none is.
#include "Platform/Permissions/LinuxSettingsLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSoundSettingsLaunch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsTheInstalledSoundSettings_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("called");
        const QStringList all{u"gnome-control-center"_s, u"systemsettings"_s, u"pavucontrol"_s};
        QTest::newRow("GNOME") << u"ubuntu:GNOME"_s << all << u"gnome-control-center sound"_s;
        QTest::newRow("KDE") << u"KDE"_s << all << u"systemsettings kcm_pulseaudio"_s;
        QTest::newRow("another desktop") << u"XFCE"_s << all << u"pavucontrol --tab=4"_s;
        QTest::newRow("GNOME without its settings") << u"GNOME"_s << QStringList{u"pavucontrol"_s}
                                                    << u"pavucontrol --tab=4"_s;
        QTest::newRow("none installed") << u"GNOME"_s << QStringList() << QString();
    }
    void startsTheInstalledSoundSettings()
    {
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QFETCH(QString, called);
        QTemporaryDir bin;
        const QString record = bin.filePath(u"called"_s);
        for (const QString &name : installed) {
            QFile stub(bin.filePath(name));
            QVERIFY(stub.open(QIODevice::WriteOnly));
            // Shell built-ins only: the PATH holds nothing else.
            stub.write("#!/bin/sh\necho \"${0##*/} $*\" > '" + record.toUtf8() + "'\n");
            stub.close();
            QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        const QByteArray currentDesktop = qgetenv("XDG_CURRENT_DESKTOP");
        qputenv("PATH", bin.path().toUtf8());
        qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
        const bool opened = LinuxSettingsLauncher::openSoundSettings();
        qputenv("PATH", path);
        qputenv("XDG_CURRENT_DESKTOP", currentDesktop);

        QCOMPARE(opened, !called.isEmpty());
        if (called.isEmpty())
            return;
        QFile calledFile(record);
        QVERIFY(QTest::qWaitFor([&] { return calledFile.exists() && calledFile.size() > 0; }, 10000));
        QVERIFY(calledFile.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(calledFile.readAll()).trimmed(), called);
    }
};

QTEST_GUILESS_MAIN(TestSoundSettingsLaunch)
#include "tst_sound_settings_launch.moc"
