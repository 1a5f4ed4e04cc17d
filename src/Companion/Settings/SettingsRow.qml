import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// One settings row: a title, an optional subtitle, the current value at the right. With
// `actionable` the whole row is a button with a chevron, tinted under the pointer, which shows the
// pointing hand; without it the row only reads. A row that switches something on or off in place
// (`isToggle`) shows a switch in `isOn`'s state instead of its value and a chevron, since nothing
// opens, and reads as a check box.
AbstractButton {
    id: row

    property string title
    property string subtitle
    property string trailing
    property bool actionable: false
    property bool isToggle: false
    // One of several choices picked in place: no chevron, and read as a radio button in `isOn`'s state.
    property bool isChoice: false
    property bool isOn: false

    width: parent ? parent.width : implicitWidth
    enabled: actionable
    hoverEnabled: actionable
    padding: 16
    // A row that only reads is text with its value, not a button that is off.
    Accessible.role: !actionable ? Accessible.StaticText
                                 : isToggle ? Accessible.CheckBox : isChoice ? Accessible.RadioButton : Accessible.Button
    Accessible.name: actionable || trailing === "" ? title : title + ": " + trailing
    Accessible.description: actionable ? [isToggle || isChoice ? "" : trailing, subtitle].filter(part => part !== "").join(". ")
                                       : subtitle
    Accessible.checked: (isToggle || isChoice) && isOn
    // A long title or value is elided on a narrow window; the pointer reads it whole.
    ToolTip.text: [titleText.truncated ? row.title : "", trailingText.truncated ? row.trailing : ""]
                  .filter(part => part !== "").join("\n")
    ToolTip.visible: row.hovered && ToolTip.text !== ""
    ToolTip.delay: 400

    HoverHandler {
        enabled: row.actionable
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: Item {
        implicitHeight: Math.max(texts.implicitHeight, end.implicitHeight)

        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - end.width - (end.width > 0 ? 12 : 0)
            spacing: 4
            Text {
                id: titleText
                objectName: "rowTitle"
                width: parent.width
                text: row.title
                color: Theme.fg
                font: Nolvar.sans(14, Font.Medium)
                // A long title (as in German) takes a second line before anything is cut.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "rowSubtitle"
                visible: row.subtitle !== ""
                width: parent.width
                text: row.subtitle
                color: Theme.fg3
                font: Nolvar.sans(12, Font.Normal)
                wrapMode: Text.WordWrap
            }
        }
        Row {
            id: end
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Text {
                id: trailingText
                objectName: "rowTrailing"
                visible: row.trailing !== "" && !row.isToggle
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, row.width * 0.4)
                text: row.trailing
                color: Theme.fg2
                font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 1)
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            // The row is the control: the switch only shows its state, and a click on it is the row's.
            NolvarSwitch {
                objectName: "rowSwitch"
                visible: row.isToggle
                anchors.verticalCenter: parent.verticalCenter
                checkable: false
                checked: row.isOn
                focusPolicy: Qt.NoFocus
                Accessible.ignored: true
                onClicked: row.clicked()
            }
            SymbolIcon {
                objectName: "rowChevron"
                visible: row.actionable && !row.isToggle && !row.isChoice
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 11
                symbol: "chevron.right"
                color: Theme.fg3
            }
        }
    }
    background: Rectangle {
        color: row.actionable && row.hovered ? Qt.rgba(Theme.purple.r, Theme.purple.g, Theme.purple.b, 0.1)
                                             : "transparent"
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
        FocusRing { control: row; shapeRadius: 6; anchors.margins: 2 }
    }
}
