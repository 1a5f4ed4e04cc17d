import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// A card of settings rows under an optional caption: the rows one under the other, an inset
// hairline after every row shown but the last, so the separators follow rows that come and go.
Column {
    id: group

    property string title
    default property alias rows: body.data
    // The y of each separator, under every shown row but the last; read afresh whenever a row
    // comes, goes, moves or changes height.
    readonly property var separators: {
        const shown = []
        for (let i = 0; i < body.children.length; ++i) {
            const child = body.children[i]
            if (child.visible && child.height > 0)
                shown.push(child)
        }
        const ys = []
        for (let j = 0; j < shown.length - 1; ++j)
            ys.push(shown[j].y + shown[j].height)
        return ys
    }

    width: parent ? Math.min(parent.width, 720) : 720
    spacing: 8

    Eyebrow {
        visible: group.title !== ""
        leftPadding: 14
        rightPadding: 14
        text: group.title
        color: Nolvar.blue
    }
    Item {
        width: parent.width
        height: body.height

        NolvarInset {
            anchors.fill: parent
            radius: 14
        }
        Column {
            id: body
            width: parent.width
        }
        Repeater {
            model: group.separators
            Rectangle {
                required property real modelData
                objectName: "rowSeparator"
                x: 16
                y: modelData
                width: parent.width - 16
                height: 1
                color: Theme.rule
            }
        }
    }
}
