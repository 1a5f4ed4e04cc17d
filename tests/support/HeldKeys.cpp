#include "support/HeldKeys.h"

#include <QStringList>

#include <memory>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace
{
// A connection of the caller's own for each question: the answer never waits behind anyone's.
std::unique_ptr<Display, decltype(&XCloseDisplay)> openDisplay()
{
    return {XOpenDisplay(nullptr), &XCloseDisplay};
}
}

QList<int> HeldKeys::now()
{
    QList<int> down;
    const auto display = openDisplay();
    if (!display)
        return down;
    char map[32] = {};
    XQueryKeymap(display.get(), map);
    for (int code = 8; code < 256; ++code) {
        if ((map[code / 8] >> (code % 8)) & 1)
            down.append(code);
    }
    return down;
}

QString HeldKeys::names(const QList<int> &codes)
{
    QStringList names;
    const auto display = openDisplay();
    for (int code : codes) {
        const KeySym sym = display ? XkbKeycodeToKeysym(display.get(), KeyCode(code), 0, 0) : NoSymbol;
        const char *name = sym != NoSymbol ? XKeysymToString(sym) : nullptr;
        names.append(name != nullptr ? QString::fromLatin1(name) : QString::number(code));
    }
    return names.join(QLatin1StringView(", "));
}

void HeldKeys::release(const QList<int> &codes)
{
    const auto display = openDisplay();
    if (!display)
        return;
    for (int code : codes)
        XTestFakeKeyEvent(display.get(), unsigned(code), False, CurrentTime);
    XSync(display.get(), False);
}
