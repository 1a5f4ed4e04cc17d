import QtQuick
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The sample e-mail whose wording follows the tone being chosen.
OnboardingSurface {
    id: preview

    property string tone: "casual"
    readonly property bool reduceMotion: UiEnvironment ? UiEnvironment.reduceMotion : false

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width

        Row {
            id: bar
            width: parent.width - 40
            x: 20
            topPadding: 20
            bottomPadding: 20
            Item { width: bar.width - caption.implicitWidth; height: 1 }
            ReadText {
                id: caption
                text: qsTr("Example email")
                font: OnboardingType.text(14, Font.Normal)
                color: Qt.rgba(1, 1, 1, 0.5)
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.08)
        }
        Column {
            width: parent.width
            padding: 24
            spacing: 18
            ReadText {
                text: qsTr("Tomorrow’s presentation")
                font: OnboardingType.text(16, Font.Medium)
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            ReadText {
                objectName: "messageBody"
                width: parent.width - 48
                height: Math.max(204, implicitHeight)
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize > 0 ? font.pixelSize + 5 : 26
                text: OnboardingStories.messageSample(preview.tone)
                font: OnboardingType.text(21, Font.Normal)
                color: Qt.rgba(1, 1, 1, 0.92)
            }
        }
    }
}
