// The GTK windows of the delivery tests on the run's display (tests/TextDelivery/
// gtk_target_windows.py, its path given as NOLVAR_GTK_TARGET_WINDOWS): one process showing windows
// of one window class, what each of its fields holds, and switching between them as the user does.
#pragma once

#include "support/DeliveryTarget.h"
#include "support/GtkTargetProgram.h"
#include "support/X11DeliveryStack.h"

#include <QProcess>
#include <QTest>

#include <memory>

class GtkTargetWindows : protected X11DeliveryStack
{
protected:
    // One GTK process showing `windows` ("kind:name", see the script), all of one window class.
    static std::unique_ptr<Target> showWindows(const QString &windowClass, const QStringList &windows,
                                               const QProcessEnvironment &environment = {})
    {
        return GtkTargetProgram::show(windowClass, windows, environment);
    }

    static quint64 windowTitled(const QString &title) { return GtkTargetProgram::windowTitled(title); }

    // As the user does it: through the window manager, to the front with the keyboard focus.
    bool switchTo(quint64 window)
    {
        QProcess::execute(u"xdotool"_s, {u"windowactivate"_s, QString::number(window)});
        return QTest::qWaitFor(
            [&] {
                m_connection->sync();
                const auto front = m_workspace->frontmostApplication();
                return front && front->window == window;
            },
            5000);
    }

    // What the window's entry holds, as the program reports it: a password field's text cannot be
    // read over the accessibility bus, nor can anything of a program without the bridge.
    static QString fieldText(Target &windows, const QString &name) { return windows.reportedField(name); }

    // Two plain windows of one program, the first in front with the keyboard focus in its field.
    struct TwoWindows {
        std::unique_ptr<Target> program;
        quint64 first = 0;
        quint64 second = 0;
    };
    // Both windows are 0 when that did not come about.
    TwoWindows showTwoWindowsFirstInFront(const QString &windowClass, const QString &first, const QString &second)
    {
        TwoWindows shown{showWindows(windowClass, {u"plain:"_s + first, u"plain:"_s + second})};
        if (!shown.program->waitForLine(u"ready"_s))
            return shown;
        const quint64 firstWindow = windowTitled(first);
        const quint64 secondWindow = windowTitled(second);
        if (firstWindow == 0 || secondWindow == 0 || !switchTo(firstWindow))
            return shown;
        const bool focused = QTest::qWaitFor(
            [&] { return m_accessibility->focusedElement(shown.program->pid()).title == first; }, 10000);
        if (focused) {
            shown.first = firstWindow;
            shown.second = secondWindow;
        }
        return shown;
    }

    [[nodiscard]] QString frontmostID() { return m_workspace->frontmostApplication()->applicationID; }
};
