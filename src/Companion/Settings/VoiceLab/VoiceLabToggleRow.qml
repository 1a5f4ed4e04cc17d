import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// One tuning switch with its title and what it does; with a reason it is off limits and says why.
Item {
    id: row

    property string title
    property string subtitle
    property bool checked
    // Why the switch cannot be used here; empty while it can.
    property string unavailableReason

    signal toggled(bool on)

    width: parent ? parent.width : 400
    implicitHeight: Math.max(texts.implicitHeight, toggle.implicitHeight) + 32

    Column {
        id: texts
        x: 16
        y: 16
        width: row.width - 32 - toggle.width - 12
        spacing: 2
        Text {
            width: parent.width
            text: row.title
            color: Theme.fg
            font: Nolvar.sans(14, Font.Medium)
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: row.subtitle
            color: Theme.fg3
            font: Nolvar.sans(12, Font.Normal)
            lineHeight: 1.15
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "toggleUnavailable"
            visible: row.unavailableReason !== ""
            width: parent.width
            topPadding: 4
            text: row.unavailableReason
            color: Theme.amber
            font: Nolvar.sans(11, Font.Normal)
            wrapMode: Text.WordWrap
        }
    }
    NolvarSwitch {
        id: toggle
        objectName: "toggle"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 16
        enabled: row.unavailableReason === ""
        checked: row.checked
        Accessible.name: row.title
        // Off limits, it says why rather than what it would do.
        Accessible.description: row.unavailableReason !== "" ? row.unavailableReason : row.subtitle
        onToggled: row.toggled(checked)
    }
}
