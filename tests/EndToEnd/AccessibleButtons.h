// The buttons of another process's windows as an assistive technology sees them on the desktop's
// accessibility bus: found by the name a screen reader would read out and pressed through their
// accessible action, so a test drives a view without knowing where it is drawn.
#pragma once

#include <QStringList>

namespace AccessibleButtons
{
// The names of every showing button of the process `pid`, in the order of its accessibility tree.
[[nodiscard]] QStringList names(qint64 pid);
// How many showing buttons called `name` the process `pid` has now.
[[nodiscard]] int count(qint64 pid, const QString &name);
enum class Press { done, noSingleButton, gone, refused };
// Presses the one showing button called `name` of the process `pid`; with the reason in `why`
// when there is none or more than one, or the one found went before it could be pressed (in
// both cases nothing was pressed), or the button refuses the press.
[[nodiscard]] Press press(qint64 pid, const QString &name, QString *why);
// Picks the one showing choice (a radio button) called `name` of the process `pid` through its
// first action, as Space on it does; the outcomes are those of press().
[[nodiscard]] Press pick(qint64 pid, const QString &name, QString *why);
// Clicks the one showing button called `name` of the process `pid` with the pointer, in the middle
// of where the button says it is drawn, as a user's mouse would: whatever covers it there gets
// the click instead. The outcomes are those of press().
[[nodiscard]] Press click(qint64 pid, const QString &name, QString *why);
// Presses the one showing menu item called `name` of the process `pid` through the action a
// screen reader asks for by name ("press"); the outcomes are those of press().
[[nodiscard]] Press pressMenuItem(qint64 pid, const QString &name, QString *why);
}
