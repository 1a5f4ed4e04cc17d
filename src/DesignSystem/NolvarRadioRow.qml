import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Nolvar.DesignSystem

// One choice of a single-choice list: indicator, title and an optional wrapping line under it,
// with a hairline below every row but the last. A click anywhere on the row selects it.
AbstractButton {
    id: row

    property string title
    property string sub
    property bool isOn: false
    property bool isLast: false

    // Bound, not constant, so that it holds (ControlAccessibility.h).
    readonly property int accessibleRole: Accessible.RadioButton
    Accessible.role: accessibleRole
    Accessible.name: title
    Accessible.description: sub
    Accessible.checked: isOn

    topPadding: 14
    bottomPadding: 14
    leftPadding: 18
    rightPadding: 18

    contentItem: RowLayout {
        spacing: 14

        Item {
            objectName: "indicator"
            implicitWidth: 18
            implicitHeight: 18
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 1.5
                border.color: row.isOn ? Nolvar.violet : Nolvar.hex(0xFFFFFF, 0.25)
            }
            Rectangle {
                visible: row.isOn
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                color: Nolvar.violet
                layer.enabled: Nolvar.effects
                layer.effect: Shadow { color: Nolvar.hex(0xD89A3E, 0.8); radius: 6 }
            }
        }
        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            Text {
                text: row.title
                font: Nolvar.sans(14, Font.DemiBold)
                color: Nolvar.text
                Layout.fillWidth: true
            }
            BodySub {
                visible: row.sub.length > 0
                text: row.sub
                Layout.fillWidth: true
            }
        }
    }
    background: Item {
        Rectangle {
            objectName: "hairline"
            visible: !row.isLast
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Nolvar.hairline
        }
        FocusRing { control: row; shapeRadius: 8; anchors.margins: 1 }
    }
}
