/*
 * Makes two choices about Qt Quick rendering: the frame delay, set through the environment, and
 * the graphics API, picked by feeding the X display's answer and the environment into
 * prefersSoftware.
 */
#include "App/Shell/SceneGraphChoice.h"

#include "Platform/X11/DirectRendering.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <array>

using namespace Qt::StringLiterals;

bool SceneGraphChoice::prefersSoftware(HardwareRendering display, const QProcessEnvironment &environment)
{
    // An unknown display returns here too, so only a definite absent can lead to software.
    if (display != HardwareRendering::absent)
        return false;
    // Qt reads an empty value as no choice at all, and so does this.
    static const std::array userChoices{u"QT_QUICK_BACKEND"_s, u"QMLSCENE_DEVICE"_s, u"QSG_RHI_BACKEND"_s};
    for (const QString &name : userChoices) {
        if (!environment.value(name).isEmpty())
            return false;
    }
    return true;
}

void SceneGraphChoice::drawFramesWithoutWaiting()
{
    // Being set is enough here, even to an empty value.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

void SceneGraphChoice::applyForDisplay()
{
    HardwareRendering display = HardwareRendering::unknown;
    // Null when the application does not run on X11; the display then stays unknown and nothing is
    // switched.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->display() != nullptr)
        display = DirectRendering::offeredBy(x11->display()) ? HardwareRendering::offered : HardwareRendering::absent;
    if (prefersSoftware(display, QProcessEnvironment::systemEnvironment()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
