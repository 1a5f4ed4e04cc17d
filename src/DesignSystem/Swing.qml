import QtQuick
import Nolvar.DesignSystem

// A value swinging from 0 to 1 and back for ever, easing in and out over `halfPeriod` ms each way:
// the slow drifts and pulses of the decorations.
SequentialAnimation {
    id: swing

    property int halfPeriod: 1000

    loops: Animation.Infinite

    NumberAnimation {
        from: 0
        to: 1
        duration: swing.halfPeriod
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Nolvar.pageCurve
    }
    NumberAnimation {
        from: 1
        to: 0
        duration: swing.halfPeriod
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Nolvar.pageCurve
    }
}
