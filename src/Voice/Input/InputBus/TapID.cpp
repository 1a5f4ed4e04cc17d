/*
 * Maps each lane to its log name and its engine, and lists the primary engine's lanes.
 */
#include "Voice/Input/InputBus/TapID.h"

using namespace Qt::StringLiterals;

QString TapIDs::description(TapID tap)
{
    switch (tap) {
    case TapID::ambientRaw:
        return u"ambient.raw"_s;
    case TapID::ambient16k:
        return u"ambient.16k"_s;
    case TapID::classifier:
        return u"ambient.classifier"_s;
    case TapID::recorderRaw:
        return u"recorder.raw"_s;
    case TapID::recorderVPIO:
        return u"recorder.vpio"_s;
    }
    // Reached only by a value outside the enumerators.
    return {};
}

BusEngineLane TapIDs::engineLane(TapID tap)
{
    // A new lane counts as primary unless it is named here, and primaryLanes must be kept in step
    // by hand.
    return tap == TapID::recorderRaw || tap == TapID::recorderVPIO ? BusEngineLane::secondary : BusEngineLane::primary;
}

const QList<TapID> &TapIDs::primaryLanes()
{
    static const QList<TapID> lanes{TapID::ambientRaw, TapID::ambient16k, TapID::classifier};
    return lanes;
}
