// Plays keys and pointer moves on the run's X server through xdotool; a failed run fails the test.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTest>

inline void xdotool(const QStringList &arguments)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}
