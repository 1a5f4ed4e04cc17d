import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The microphone chooser: the system default first, then every input device; the list is read
// afresh each time the sheet opens and a click keeps the choice at once.
SettingsSheet {
    id: sheet

    readonly property MicrophonePickerModel model: MicrophonePickerModel {}

    objectName: "microphoneSheet"
    width: 460
    title: qsTr("Choose microphone")
    subtitle: qsTr("Pick which mic Nolvar captures from. On Bluetooth headphones, choose your computer’s built-in mic to "
                   + "keep music and video in full stereo — the headset’s own mic would drop everything to mono.")
    onAboutToShow: model.refresh()

    ListView {
        id: list
        objectName: "microphoneList"
        width: parent.width
        height: Math.min(contentHeight, 320)
        clip: true
        spacing: 6
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        model: sheet.model
        delegate: AbstractButton {
            id: device
            required property int index
            required property string uid
            required property string title
            required property string subtitle
            required property bool selected
            objectName: "microphone:" + index
            width: list.width
            padding: 12
            leftPadding: 16
            rightPadding: 16
            // Bound, not constant, so that it holds (ControlAccessibility.h).
            readonly property int accessibleRole: Accessible.RadioButton
            Accessible.role: accessibleRole
            Accessible.name: title
            Accessible.description: subtitle
            Accessible.checked: selected
            onClicked: sheet.model.choose(index)
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            contentItem: Item {
                implicitHeight: texts.implicitHeight
                Column {
                    id: texts
                    width: parent.width - 24
                    spacing: 2
                    Text {
                        width: parent.width
                        text: device.title
                        color: Theme.fg
                        font: Nolvar.sans(14, Font.Medium)
                        elide: Text.ElideRight
                    }
                    Text {
                        visible: device.subtitle !== ""
                        width: parent.width
                        text: device.subtitle
                        color: Theme.fg3
                        font: Nolvar.sans(12, Font.Normal)
                        elide: Text.ElideRight
                    }
                }
                SymbolIcon {
                    objectName: "checkmark"
                    visible: device.selected
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    symbol: "checkmark"
                    color: Theme.cyan
                }
            }
            background: ChoiceRowBackground { selected: device.selected }
        }
    }
}
