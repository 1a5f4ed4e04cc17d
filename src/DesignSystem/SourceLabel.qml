import QtQuick
import QtQuick.Shapes
import Nolvar.DesignSystem

// The name of a dictation's source application beside a glowing dot of its colour, on one line:
// a name longer than `maximumWidth` allows ends in an ellipsis.
Row {
    id: source

    property string name
    property color color: Nolvar.violet
    property real size: 10.5
    property real tracking: 1.5
    property real maximumWidth: Infinity

    spacing: 6

    Item {
        id: dot
        objectName: "dot"
        width: 14
        height: 14
        anchors.verticalCenter: parent.verticalCenter

        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: 7
                    centerY: 7
                    centerRadius: 7
                    focalX: 7
                    focalY: 7
                    focalRadius: 1.5
                    GradientStop { position: 0; color: Qt.rgba(source.color.r, source.color.g, source.color.b, 0.45) }
                    GradientStop { position: 1; color: "transparent" }
                }
                PathAngleArc { centerX: 7; centerY: 7; radiusX: 7; radiusY: 7; startAngle: 0; sweepAngle: 360 }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 5
            height: 5
            radius: 2.5
            color: source.color
        }
    }
    Text {
        objectName: "sourceName"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, Math.max(0, source.maximumWidth - dot.width - source.spacing))
        elide: Text.ElideRight
        maximumLineCount: 1
        text: source.name
        textFormat: Text.PlainText
        color: Nolvar.text
        font: Nolvar.tracked(Nolvar.mono(source.size, Font.Medium), source.tracking, true)
    }
}
