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
    // The symbol says nothing to a screen reader: the button's text names it.
    Accessible.name: text
    opacity: enabled ? 1 : 0.45

    background: Rectangle {
        radius: width / 2
        color: Nolvar.hex(0xFFFFFF, button.hovered ? 0.06 : 0)
        FocusRing { control: button }
    }
}
