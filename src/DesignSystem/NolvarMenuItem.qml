import QtQuick
import QtQuick.Templates as T
import Nolvar.DesignSystem

// One row of a NolvarMenu: its text, a check mark when it is checked, dimmed when disabled.
T.MenuItem {
    id: item

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    spacing: 8
    font: Nolvar.sans(13, Font.Normal)

    contentItem: Row {
        spacing: item.spacing
        opacity: item.enabled ? 1 : 0.4
        Item {
            visible: item.checkable
            width: 12
            height: 12
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                anchors.fill: parent
                visible: item.checked
                symbol: "checkmark"
                color: Theme.purple
            }
        }
        Text {
            text: item.text
            font: item.font
            color: item.highlighted ? Theme.fg : Theme.fg2
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    background: Rectangle {
        implicitWidth: 180
        implicitHeight: 30
        radius: 7
        color: item.highlighted ? Nolvar.hex(0xFFFFFF, 0.07) : "transparent"
        FocusRing { control: item; shapeRadius: 7 }
    }
}
