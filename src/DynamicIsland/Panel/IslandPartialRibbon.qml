import QtQuick
import Nolvar.DesignSystem

// Above a listening pill: the time spent listening and the newest words of the live partial.
Rectangle {
    id: ribbon

    // The level store: listeningElapsed in seconds.
    property QtObject levels
    property string partial

    // "m:ss" of whole seconds; minutes are not capped.
    function formatted(seconds) {
        const whole = isFinite(seconds) && seconds > 0 ? Math.floor(seconds) : 0
        const rest = whole % 60
        return Math.floor(whole / 60) + ":" + (rest < 10 ? "0" : "") + rest
    }

    width: 520
    height: 32
    radius: 16
    property real drawnShapeRadius: radius
    color: "black"
    border.color: Qt.rgba(1, 1, 1, 0.1)
    border.width: 0.5

    Row {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10
        Text {
            id: elapsed
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25CF " + ribbon.formatted(ribbon.levels ? ribbon.levels.listeningElapsed : 0)
            color: Qt.rgba(1, 1, 1, 0.85)
            font.pixelSize: 10
            font.bold: true
            font.family: "monospace"
            font.letterSpacing: 1.3
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - elapsed.width - parent.spacing
            text: ribbon.partial
            color: "white"
            font.pixelSize: 12
            font.italic: true
            elide: Text.ElideLeft
            maximumLineCount: 1
        }
    }
}
