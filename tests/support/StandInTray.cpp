/*
 * Runs one Python script in two roles: a long-lived watcher process whose printed lines tell which
 * tray icons registered, and a short-lived reader process for each menu query or click. The
 * watcher's output gathers in one buffer that is only appended to, so a position in it marks a
 * moment, and later searches start from there. Start the watcher before waiting for an icon; the
 * service name found then addresses the menu calls, which need no watcher state.
 */
#include "support/StandInTray.h"

#include "support/BuildTree.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Run by the system's interpreter, which has the Debian D-Bus bindings.
const QString python = u"/usr/bin/python3"_s;
constexpr int kRegistrationWaitMs = 10000;

QString script()
{
    return BuildTree::path(NOLVAR_STATUS_NOTIFIER_SCRIPT);
}
}

std::optional<QString> StandInTray::missingFacility()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return u"needs the run's X server and session bus"_s;
    if (QProcess::execute(python, {u"-c"_s, u"import dbus, gi"_s}) != 0)
        return u"needs python3-dbus and python3-gi"_s;
    return std::nullopt;
}

StandInTray::~StandInTray()
{
    // Ends the watcher before its QProcess member is destroyed, waiting at most 3 s.
    if (m_watcher.state() != QProcess::NotRunning) {
        m_watcher.kill();
        m_watcher.waitForFinished(3000);
    }
}

bool StandInTray::start(int pictureAfterMs)
{
    m_watcher.start(python, {script(), u"watch"_s, QString::number(pictureAfterMs)});
    // Reading takes the bytes out of the process, so they are appended and the whole buffer is
    // searched; a "ready" split over two reads is still found.
    return m_watcher.waitForStarted(5000)
        && QTest::qWaitFor([this] { return (m_watched += m_watcher.readAllStandardOutput()).contains("ready"); },
                           10000);
}

qsizetype StandInTray::mark()
{
    // Drains pending output first, so registrations already printed fall before the mark.
    m_watched += m_watcher.readAllStandardOutput();
    return m_watched.size();
}

QString StandInTray::iconRegisteredAfter(qsizetype mark, int timeoutMs)
{
    const auto registered = [this, mark] {
        m_watched += m_watcher.readAllStandardOutput();
        return m_watched.indexOf("registered ", mark);
    };
    if (!QTest::qWaitFor([&registered] { return registered() >= 0; }, timeoutMs))
        return {};
    // 11 is the length of "registered ", so "registered :1.42" followed by a newline gives
    // ":1.42".
    return QString::fromUtf8(m_watched.mid(registered() + 11)).section(u'\n', 0, 0).trimmed();
}

QString StandInTray::iconOfProcessRegisteredAfter(qsizetype mark, qint64 processID, int timeoutMs)
{
    QString found;
    const auto registered = [&] {
        m_watched += m_watcher.readAllStandardOutput();
        // Each poll rescans from the mark; a name whose owner cannot be resolved or is another
        // process is passed over.
        for (qsizetype at = m_watched.indexOf("registered ", mark); at >= 0;
             at = m_watched.indexOf("registered ", at + 1)) {
            const QString service = QString::fromUtf8(m_watched.mid(at + 11)).section(u'\n', 0, 0).trimmed();
            const QDBusReply<uint> owner = QDBusConnection::sessionBus().interface()->servicePid(service);
            if (owner.isValid() && qint64(owner.value()) == processID) {
                found = service;
                return true;
            }
        }
        return false;
    };
    return QTest::qWaitFor(registered, timeoutMs) ? found : QString();
}

QJsonObject StandInTray::menu(const QString &service)
{
    // A failed or unparsable read ends as an empty object, in which no item is found.
    return QJsonDocument::fromJson(runReader({u"menu"_s, service})).object().value(u"menu"_s).toObject();
}

int StandInTray::itemId(const QJsonObject &menu, const QString &label)
{
    // Looks at direct children only; the first exact label match wins.
    for (const QJsonValue &child : menu.value(u"children"_s).toArray()) {
        if (child.toObject().value(u"label"_s).toString() == label)
            return child.toObject().value(u"id"_s).toInt();
    }
    return 0;
}

void StandInTray::clickItem(const QString &service, int id)
{
    (void)runReader({u"click"_s, service, QString::number(id)});
}

bool StandInTray::click(const QString &service, const QString &label)
{
    const QJsonObject items = menu(service);
    const int id = itemId(items, label);
    if (id <= 0) {
        qWarning().noquote() << QJsonDocument(items).toJson();
        return false;
    }
    // The reader's answer is dropped here, so true means the item was found, not that the click
    // arrived.
    clickItem(service, id);
    return true;
}

std::function<bool()> StandInTray::clickToSendLater(const QString &service, const QString &label)
{
    const int id = itemId(menu(service), label);
    const QString menuPath = QString::fromUtf8(runReader({u"menupath"_s, service})).trimmed();
    if (id <= 0 || menuPath.isEmpty())
        return {};
    // Captures by value, so the call can outlive the arguments.
    return [service, id, menuPath] {
        return runReader({u"click"_s, service, QString::number(id), menuPath}).contains("sent");
    };
}

bool StandInTray::click(const QString &label)
{
    const QString service = iconRegisteredAfter(0, kRegistrationWaitMs);
    return !service.isEmpty() && click(service, label);
}

QByteArray StandInTray::runReader(const QStringList &arguments)
{
    // The application answers on its own while the reader runs; its output is read as it ends.
    QProcess reader;
    reader.start(python, QStringList{script()} + arguments);
    // Blocks for up to 5 s, then 10 s; on a timeout the result is empty and QProcess's destructor
    // kills the reader.
    if (!reader.waitForStarted(5000) || !reader.waitForFinished(10000))
        return {};
    // A failing exit is only logged; whatever was printed is still returned.
    if (reader.exitCode() != 0)
        qWarning().noquote() << reader.readAllStandardError();
    return reader.readAllStandardOutput();
}
