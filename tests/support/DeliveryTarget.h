// The delivery target window run as its own process: commands go to its stdin, what it reports
// comes back line by line.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

// One running copy of the target window, told apart from others by its window class.
class Target
{
public:
    // `program`: another test window run the same way (its path), instead of the delivery target,
    // with its `arguments` and `environment` beside the run's own.
    explicit Target(const QString &resourceName,
                    const QString &program = QCoreApplication::applicationDirPath() + u"/delivery_target_app"_s,
                    const QStringList &arguments = {}, const QProcessEnvironment &environment = {})
    {
        QProcessEnvironment whole = QProcessEnvironment::systemEnvironment();
        whole.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        whole.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        whole.insert(u"RESOURCE_NAME"_s, resourceName);
        whole.insert(environment);
        process.setProcessEnvironment(whole);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
    }
    ~Target()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(2000))
            process.kill();
        process.waitForFinished(1000);
    }

    // Waits for a line equal to `line`, keeping the rest.
    bool waitForLine(const QString &line, int timeoutMs = 5000) { return waitForLines(line, 1, timeoutMs); }
    // Waits until `count` lines equal to `line` have come, keeping the rest.
    bool waitForLines(const QString &line, qsizetype count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] {
            while (process.canReadLine())
                lines.append(QString::fromUtf8(process.readLine()).chopped(1));
            return lines.count(line) >= count;
        }, timeoutMs);
    }
    void send(const QByteArray &command)
    {
        process.write(command + '\n');
        QVERIFY(waitForLine(u"ok"_s));
        lines.removeAll(u"ok"_s);
    }
    [[nodiscard]] qint64 pid() const { return process.processId(); }
    // What the field called `name` holds, as a program that answers "report" with "NAME:<text>"
    // lines tells it (the GTK windows do).
    [[nodiscard]] QString reportedField(const QString &name)
    {
        lines.clear();
        send("report");
        for (const QString &line : std::as_const(lines)) {
            if (line.startsWith(name + u':'))
                return line.mid(name.size() + 1);
        }
        return u"(no such field)"_s;
    }

    QProcess process;
    QStringList lines;
};
