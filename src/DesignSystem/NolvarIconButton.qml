import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem

// A small round icon action: the symbol brightens on a faint circle while the pointer is over it.
AbstractButton {
    id: button

    property string symbol
    property real size: 14
    property color color: Nolvar.textMute

    implicitWidth: 28
    implicitHeight: 28
    padding: 0
    hoverEnabled: true

    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            width: button.size
            height: button.size
            symbol: button.symbol
            color: button.hovered ? Nolvar.text : button.color
        }
    }
    background: Rectangle {
        radius: width / 2
        color: Nolvar.hex(0xFFFFFF, button.hovered ? 0.06 : 0)
    }
}
