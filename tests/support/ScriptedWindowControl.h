// A window-control double: one scripted front window, its rectangle and the screens, and every
// request made of it.
#pragma once

#include "Platform/Windows/WindowControl.h"

#include <QStringList>

class ScriptedWindowControl final : public WindowControl
{
public:
    std::optional<quint64> active = 7;
    std::optional<QRect> windowFrame = QRect(100, 100, 400, 300);
    QList<ScreenArea> screenAreas{{QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 800)}};
    // Whether the window manager offers a close request.
    bool closes = true;
    bool accepts = true;
    // "place x,y wxh", "minimize", "close", "full screen", "hide app".
    QStringList requests;

    [[nodiscard]] std::optional<quint64> activeWindow() override { return active; }
    [[nodiscard]] std::optional<QRect> frame(quint64) override { return windowFrame; }
    [[nodiscard]] QList<ScreenArea> screens() override { return screenAreas; }
    bool place(quint64, const QRect &outer) override
    {
        requests.append(QStringLiteral("place %1,%2 %3x%4").arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height()));
        return accepts;
    }
    bool minimize(quint64) override { return record(QStringLiteral("minimize"), accepts); }
    bool close(quint64) override { return closes && record(QStringLiteral("close"), true); }
    bool toggleFullScreen(quint64) override { return record(QStringLiteral("full screen"), accepts); }
    bool hideApplication(quint64) override { return record(QStringLiteral("hide app"), accepts); }

private:
    bool record(const QString &request, bool answer)
    {
        requests.append(request);
        return answer;
    }
};
