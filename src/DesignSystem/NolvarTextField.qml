import QtQuick
import QtQuick.Templates as T
import Nolvar.DesignSystem

// A one-line text field on the window's dark surface; its outline takes the tint while it holds
// the keyboard.
T.TextField {
    id: field

    implicitWidth: Math.max(200, placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(36, contentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    color: Theme.fg
    placeholderTextColor: Theme.fg3
    selectionColor: Qt.rgba(Theme.purple.r, Theme.purple.g, Theme.purple.b, 0.4)
    selectedTextColor: Theme.fg
    font: Nolvar.sans(14, Font.Normal)
    verticalAlignment: TextInput.AlignVCenter
    // A field is named by what it asks for when nothing else names it.
    Accessible.name: placeholderText

    Text {
        id: placeholder
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        text: field.placeholderText
        font: field.font
        color: field.placeholderTextColor
        verticalAlignment: field.verticalAlignment
        elide: Text.ElideRight
        visible: !field.length && !field.preeditText
    }

    background: Rectangle {
        objectName: "textFieldBackground"
        radius: 9
        color: Qt.rgba(0, 0, 0, 0.22)
        border.width: 1
        border.color: field.activeFocus ? Theme.purple : Theme.rule
        opacity: field.enabled ? 1 : 0.5
    }
}
