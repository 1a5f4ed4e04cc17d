// A process that posts one key held for a while and ends at once, in the way its argument
// names: "destroyed" (the poster goes first), "exits" (the poster is left for the process's end,
// as the application's services are) or "aborts" (a fatal fault, behind the crash handler).
// Arguments: the way, the dwell in milliseconds and a folder for the crash record.
#include "OpenKeyPoster.h"

#include "Platform/CrashReporting/CrashHandler.h"
#include "Platform/Keys/KeyTable.h"
#include "Platform/X11/X11Connection.h"

#include <QCoreApplication>

#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    const QString way = arguments.at(1);
    // Never destroyed, as the application's own are not.
    static auto *connection = new X11Connection;
    static auto *keys = new OpenKeyPoster(*connection);
    if (way == QLatin1StringView("aborts")) {
        if (!CrashHandler::install({arguments.at(3), "0.0.0+0", false, {}}))
            return 3;
        CrashHandler::setLastWords(&XTestKeyPoster::releaseEveryPosterFromSignal);
    }
    if (!keys->postKeyPair(VirtualKey::k, 0, arguments.at(2).toLongLong()))
        return 4;
    if (way == QLatin1StringView("destroyed")) {
        delete keys;
        // Nothing the process's end runs may stand in for the poster's own going.
        std::_Exit(0);
    }
    if (way == QLatin1StringView("aborts"))
        std::abort();
    std::exit(0);
}
