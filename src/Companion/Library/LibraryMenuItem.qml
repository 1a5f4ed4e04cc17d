import QtQuick
import Nolvar.DesignSystem

// A row of the library pages' "…" menu: the design system's menu row with its symbol before the
// text, both dimmed while the row is disabled.
NolvarMenuItem {
    id: item

    property string symbol

    // A screen reader's press acts as a click: Qt Quick offers no press for a menu row by itself.
    // A disabled row never gets here (the design system's accessibility refuses it first).
    Accessible.onPressAction: item.clicked()

    contentItem: Row {
        spacing: item.spacing
        opacity: item.enabled ? 1 : 0.4
        SymbolIcon {
            objectName: "menuSymbol"
            width: 12
            height: 12
            anchors.verticalCenter: parent.verticalCenter
            symbol: item.symbol
            color: item.highlighted ? Theme.fg : Theme.fg2
        }
        Text {
            text: item.text
            font: item.font
            color: item.highlighted ? Theme.fg : Theme.fg2
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
