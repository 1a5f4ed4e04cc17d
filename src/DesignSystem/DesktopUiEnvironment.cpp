#include "DesignSystem/DesktopUiEnvironment.h"

#include "Platform/Desktop/ReduceMotionSetting.h"

#include <QGuiApplication>

DesktopUiEnvironment::DesktopUiEnvironment(ReduceMotionSetting &reduceMotion, QObject *parent)
    : UiEnvironment(parent)
{
    setAppActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { setAppActive(state == Qt::ApplicationActive); });
    setReduceMotion(reduceMotion.reduceMotion());
    connect(&reduceMotion, &ReduceMotionSetting::reduceMotionChanged, this, [this](bool reduce) { setReduceMotion(reduce); });
}
