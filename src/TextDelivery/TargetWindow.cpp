#include "TextDelivery/TargetWindow.h"

TargetWindow TargetWindow::of(const RunningApplication &window)
{
    TargetWindow target;
    target.m_window = window;
    return target;
}
