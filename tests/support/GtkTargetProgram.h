// The GTK program of the delivery tests (tests/TextDelivery/gtk_target_windows.py, its path given
// as NOLVAR_GTK_TARGET_WINDOWS): one process showing windows of one window class, and its
// windows found by their titles.
#pragma once

#include "support/BuildTree.h"
#include "support/DeliveryTarget.h"

#include <QProcess>

#include <memory>

namespace GtkTargetProgram
{
// One GTK process showing `windows` ("kind:name", see the script), all of one window class.
inline std::unique_ptr<Target> show(const QString &windowClass, const QStringList &windows,
                                    const QProcessEnvironment &environment = {})
{
    return std::make_unique<Target>(windowClass, u"/usr/bin/python3"_s,
                                    QStringList{BuildTree::path(NOLVAR_GTK_TARGET_WINDOWS), windowClass} + windows,
                                    environment);
}

// A plain window called after each of `names`, once all are shown; none when the program did not
// come up.
inline std::unique_ptr<Target> showPlainWindows(const QString &windowClass, const QStringList &names)
{
    QStringList windows;
    for (const QString &name : names)
        windows.append(u"plain:"_s + name);
    std::unique_ptr<Target> program = show(windowClass, windows);
    // A python program's toolkit takes seconds to come up on a busy machine.
    if (!program->waitForLine(u"ready"_s, 15000))
        return nullptr;
    return program;
}

// The X window id of the window titled exactly `title`; 0 when there is none.
inline quint64 windowTitled(const QString &title)
{
    QProcess search;
    search.start(u"xdotool"_s, {u"search"_s, u"--name"_s, u"^%1$"_s.arg(title)});
    search.waitForFinished(5000);
    return QString::fromUtf8(search.readAllStandardOutput()).section(u'\n', 0, 0).toULongLong();
}
}
