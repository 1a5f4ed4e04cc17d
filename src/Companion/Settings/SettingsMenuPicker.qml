import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// A compact menu picker: the label of the entry whose value is the current one, and a menu of all
// entries that reports the one chosen. A value no entry has shows `fallbackLabel` and stays until
// the user picks an entry.
AbstractButton {
    id: picker

    // value and label of each entry, in order.
    property var options: []
    property var value
    property string fallbackLabel

    signal chosen(var value)

    readonly property string currentLabel: {
        for (let i = 0; i < options.length; ++i) {
            if (options[i].value === value)
                return options[i].label
        }
        return fallbackLabel
    }

    leftPadding: 10
    rightPadding: 8
    topPadding: 5
    bottomPadding: 5
    hoverEnabled: true
    text: currentLabel
    onClicked: menu.popup(picker, 0, picker.height + 4)

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    NolvarMenu {
        id: menu
        Instantiator {
            model: picker.options
            NolvarMenuItem {
                required property var modelData
                objectName: "option:" + modelData.value
                text: modelData.label
                checkable: true
                checked: modelData.value === picker.value
                onTriggered: {
                    if (modelData.value !== picker.value)
                        picker.chosen(modelData.value)
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }

    contentItem: Row {
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: picker.currentLabel
            color: Theme.fg
            font: Nolvar.sans(12, Font.Medium)
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            symbol: "chevron.up.chevron.down"
            color: Theme.fg2
        }
    }
    background: Rectangle {
        radius: 7
        color: picker.hovered ? Qt.rgba(1, 1, 1, 0.06) : Qt.rgba(1, 1, 1, 0.03)
        border.width: 1
        border.color: Theme.rule
    }
}
