import QtQuick
import Nolvar.DesignSystem

// What a page shows when it has nothing to list: caption, headline, a short paragraph and, when
// both a label and an action are given, one call to action.
Item {
    id: card

    property string eyebrow
    property string title
    property string bodyCopy
    property string ctaTitle
    // A function without arguments, or null.
    property var ctaAction: null
    readonly property bool showsCta: ctaTitle.length > 0 && typeof ctaAction === "function"

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 6

        Eyebrow {
            objectName: "heroEyebrow"
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.eyebrow
        }
        HeadingText {
            objectName: "heroTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.title
            color: Nolvar.text
            font: Nolvar.tracked(Nolvar.sans(22, Font.DemiBold), -0.33, false)
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
        }
        ReadText {
            objectName: "heroBody"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 420)
            text: card.bodyCopy
            color: Nolvar.textDim
            font: Nolvar.sans(13, Font.Normal)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeightMode: Text.FixedHeight
            lineHeight: fontMetrics.lineSpacing + 2
            textFormat: Text.PlainText
            FontMetrics { id: fontMetrics; font: Nolvar.sans(13, Font.Normal) }
        }
        // The margin above the button belongs to it: no gap is left without one.
        Item {
            visible: card.showsCta
            width: 1
            height: visible ? 6 : 0
        }
        GradientPill {
            objectName: "heroCta"
            visible: card.showsCta
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.ctaTitle
            onClicked: card.ctaAction()
        }
    }
}
