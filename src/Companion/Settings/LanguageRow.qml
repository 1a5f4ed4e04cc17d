import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// One language of the spoken-languages sheet: a click on it adds or removes the language; an
// active one carries the pin that makes it primary, the primary one the filled pin and its badge.
Item {
    id: row

    property string code
    property string title
    property string nativeName
    property bool active: false
    property bool primary: false
    signal toggled()
    signal pinned()

    width: parent ? parent.width : implicitWidth
    implicitHeight: line.implicitHeight + 32

    Row {
        id: line
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        AbstractButton {
            id: toggle
            objectName: "toggle"
            width: line.width - pin.width - codeText.width - 2 * line.spacing
            height: parent.height
            // Bound, not constant, so that it holds (ControlAccessibility.h).
            readonly property int accessibleRole: Accessible.CheckBox
            Accessible.role: accessibleRole
            Accessible.name: row.title
            Accessible.description: [badge.visible ? badge.text : "", row.nativeName].filter(part => part !== "").join(", ")
            Accessible.checked: row.active
            onClicked: row.toggled()
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            contentItem: Row {
                spacing: 12
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    symbol: row.active ? "checkmark.circle.fill" : "circle"
                    color: row.active ? Theme.cyan : Theme.fg3
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    Row {
                        spacing: 6
                        Text {
                            text: row.title
                            color: Theme.fg
                            font: Nolvar.sans(14, Font.Medium)
                        }
                        Text {
                            id: badge
                            objectName: "primaryBadge"
                            visible: row.primary
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: 4
                            rightPadding: 4
                            topPadding: 1
                            bottomPadding: 1
                            text: qsTr("PRIMARY")
                            color: Theme.cyan
                            font: Nolvar.tracked(Nolvar.mono(8, Font.DemiBold), 1)
                            Rectangle {
                                anchors.fill: parent
                                radius: 3
                                color: "transparent"
                                border.width: 1
                                border.color: Theme.cyan
                            }
                        }
                    }
                    Text {
                        visible: row.nativeName !== ""
                        text: row.nativeName
                        color: Theme.fg3
                        font: Nolvar.sans(11, Font.Normal)
                    }
                }
            }
            background: Item {
                FocusRing {
                    control: toggle
                    shapeRadius: 6
                }
            }
        }
        AbstractButton {
            id: pin
            objectName: "pin"
            visible: row.active
            width: visible ? 25 : 0
            anchors.verticalCenter: parent.verticalCenter
            enabled: !row.primary
            padding: 4
            leftPadding: 6
            rightPadding: 6
            ToolTip.visible: hovered
            ToolTip.text: row.primary ? qsTr("Primary — wake-word listens in this language")
                                      : qsTr("Make primary — wake-word listens in this language")
            // The pin shows only a glyph: a reader hears what its tip says.
            Accessible.name: ToolTip.text
            hoverEnabled: true
            onClicked: row.pinned()
            contentItem: SymbolIcon {
                implicitWidth: 13
                implicitHeight: 13
                symbol: row.primary ? "pin.fill" : "pin"
                color: row.primary ? Theme.cyan : Theme.fg3
            }
            background: Item {
                FocusRing {
                    control: pin
                    shapeRadius: 4
                }
            }
        }
        Text {
            id: codeText
            anchors.verticalCenter: parent.verticalCenter
            text: row.code.toUpperCase()
            // The code says again what the language's name says.
            Accessible.ignored: true
            color: Theme.fg3
            font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1)
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.rule
    }
}
