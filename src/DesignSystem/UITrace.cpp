/*
 * Turns view activity into perfStep events, each with a readable message and fields, of which
 * "step" tells the kinds apart. A measurement reads the clock, runs the work, and passes the start
 * to finishMeasure(), which decides whether logTiming() writes anything.
 */
#include "DesignSystem/UITrace.h"

#include "Core/EventLog.h"

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

UITrace::UITrace(EventLog &log, Nanoseconds now, QObject *parent)
    : QObject(parent)
    , m_log(log)
    , m_now(std::move(now))
{
}

UITrace::Nanoseconds UITrace::steadyNanoseconds()
{
    // Shared, so copies of the returned function read the same running timer and their readings
    // stay comparable.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->nsecsElapsed(); };
}

void UITrace::logMount(const QString &name)
{
    m_log.log(EventKind::perfStep, u"\u2191 MOUNT "_s + name, {}, {{u"step"_s, u"ui_mount"_s}, {u"view"_s, name}});
}

void UITrace::logUnmount(const QString &name)
{
    m_log.log(EventKind::perfStep, u"\u2193 UNMOUNT "_s + name, {}, {{u"step"_s, u"ui_unmount"_s}, {u"view"_s, name}});
}

void UITrace::mark(const QString &name)
{
    m_log.log(EventKind::perfStep, u"\u2022 "_s + name, {}, {{u"step"_s, u"ui_mark"_s}, {u"label"_s, name}});
}

QJSValue UITrace::measure(const QString &name, double thresholdMs, QJSValue work)
{
    // The lambda selects the template overload. A script error comes back as the result, and the
    // timing is still handled.
    return measure(name, thresholdMs, [&work] { return work.call(); });
}

void UITrace::finishMeasure(const QString &name, double thresholdMs, qint64 startedNs)
{
    const double ms = double(m_now() - startedNs) / 1e6;
    // The threshold itself counts: 300000 ns is 0.3 ms and is logged at 0.3.
    if (ms >= thresholdMs)
        logTiming(u"\u23F1 "_s + name, ms, name);
}

void UITrace::logTiming(const QString &name, double ms, const QString &label)
{
    // std::round takes halves away from zero: 1.125 ms is 113 hundredths.
    const qint64 hundredths = qint64(std::round(ms * 100.0));
    // The message has one decimal, the field whole hundredths: 1.234 ms gives "[1.2ms]" and 123.
    m_log.log(EventKind::perfStep, name + u" ["_s + QString::number(ms, 'f', 1) + u"ms]"_s, {},
              {{u"step"_s, u"ui_perf"_s}, {u"label"_s, label}, {u"ms_x100"_s, hundredths}});
}
