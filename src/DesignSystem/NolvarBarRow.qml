import QtQuick
import QtQuick.Layouts
import Nolvar.DesignSystem

// A label, a bar filled to `fraction` (held to 0...1) and a value. The label keeps at least 90 px
// and shows itself in full on hover when it had to be cut.
RowLayout {
    id: row

    property string label
    property real fraction: 0
    property string value
    readonly property real fill: Math.max(0, Math.min(1, fraction))

    spacing: 12

    Text {
        id: labelText
        text: row.label
        textFormat: Text.PlainText
        font: Nolvar.sans(13, Font.Normal)
        color: Nolvar.text
        elide: Text.ElideRight
        maximumLineCount: 1
        Layout.minimumWidth: 90
        Layout.preferredWidth: Math.max(90, implicitWidth)
        Layout.fillWidth: false

        Tooltip {
            text: row.label
        }
    }
    Item {
        id: bar
        objectName: "bar"
        implicitHeight: 6
        Layout.fillWidth: true
        Layout.preferredWidth: 100

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Nolvar.hex(0xFFFFFF, 0.05)
        }
        GradientFill {
            objectName: "fill"
            height: parent.height
            width: bar.width * row.fill
            visible: width > 0
            radius: height / 2
            gradient: Nolvar.gradient
        }
    }
    Text {
        text: row.value
        textFormat: Text.PlainText
        font: Nolvar.mono(11, Font.Medium)
        color: Nolvar.textDim
        horizontalAlignment: Text.AlignRight
        Layout.preferredWidth: 60
    }
}
