// A system tray for the display: trayer, an XEmbed tray that works under Xvfb. Stopped when it
// goes out of scope.
#pragma once

#include <QProcess>
#include <QTest>

class XEmbedTray
{
public:
    bool start()
    {
        m_process.setProgram(QStringLiteral("trayer"));
        m_process.setArguments({QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                QStringLiteral("right"), QStringLiteral("--height"), QStringLiteral("24")});
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // Ready once its panel window is up; it takes the tray selection as it maps it.
        for (int attempt = 0; attempt < 100; ++attempt) {
            QProcess tree;
            tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
            tree.waitForFinished(2000);
            if (tree.readAllStandardOutput().contains("panel"))
                return true;
            QTest::qWait(50);
        }
        return false;
    }
    ~XEmbedTray()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(3000);
        }
    }

private:
    QProcess m_process;
};
