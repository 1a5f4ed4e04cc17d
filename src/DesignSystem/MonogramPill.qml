import QtQuick
import Nolvar.DesignSystem

// A short code in a rounded frame, in three sizes ("xs", "sm", "md"), at its ideal size.
Item {
    id: pill

    property string text
    property string size: "sm"
    property color color: Nolvar.violet
    readonly property var sizes: ({
        "xs": {"font": 9, "tracking": 1.5, "horizontal": 7, "vertical": 3, "radius": 5},
        "sm": {"font": 12, "tracking": 0.7, "horizontal": 11, "vertical": 5, "radius": 9},
        "md": {"font": 14, "tracking": 0.3, "horizontal": 13, "vertical": 6, "radius": 9}
    })
    readonly property var metrics: sizes[size] || sizes.sm
    readonly property alias frameRadius: frame.radius

    width: implicitWidth
    height: implicitHeight
    implicitWidth: label.implicitWidth + 2 * metrics.horizontal
    implicitHeight: label.implicitHeight + 2 * metrics.vertical

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: pill.metrics.radius
        color: Nolvar.hex(0xFFFFFF, 0.04)
        border.width: 1
        border.color: Nolvar.hex(0xFFFFFF, 0.12)
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: pill.text
        textFormat: Text.PlainText
        color: pill.color
        font: Nolvar.tracked(Nolvar.mono(pill.metrics.font, Font.Medium), pill.metrics.tracking)
    }
}
