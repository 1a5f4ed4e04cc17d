import QtQuick
import Nolvar.DesignSystem

// One small key cap of the pill, at least 14 × 16, its key's name as the keyboard shows it.
Rectangle {
    id: key

    property string text

    width: Math.max(14, label.implicitWidth) + 6
    height: Math.max(16, label.implicitHeight) + 2
    radius: 3
    color: Qt.rgba(1, 1, 1, 0.08)
    border.width: 0.5
    border.color: Qt.rgba(1, 1, 1, 0.18)

    Text {
        id: label
        anchors.centerIn: parent
        text: key.text
        textFormat: Text.PlainText
        font: Nolvar.tracked(Theme.mono(9.5, Font.DemiBold), 0.4, false)
        color: Qt.rgba(1, 1, 1, 0.75)
        // The notice says the whole shortcut to a screen reader; the caps would say it again.
        Accessible.ignored: true
    }
}
