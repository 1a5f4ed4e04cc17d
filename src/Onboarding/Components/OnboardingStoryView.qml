import QtQuick
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The hero column of a step: the looping brand video and, over it, what the step illustrates:
// `story.kind` "wave" (nothing more), "tone" (the sample e-mail in `story.tone`) or "language"
// (an example sentence in each of the first three of `story.codes`). A "wave" step names in
// `story.visual` the feature visual that stands in for a video not installed: "dictateWave"
// (the default), "anyApp", "perApp", "onlyMyVoice" or "aiPolish".
Item {
    id: view

    property var story: ({ kind: "wave" })
    readonly property bool reduceMotion: UiEnvironment ? UiEnvironment.reduceMotion : false
    readonly property var codes: story.kind === "language" ? (story.codes || []) : []

    clip: true

    CinematicHeroColumn {
        anchors.fill: parent
        stillVisual: {
            if (view.story.kind !== "wave")
                return null
            switch (view.story.visual) {
            case "anyApp": return anyApp
            case "perApp": return perApp
            case "onlyMyVoice": return onlyMyVoice
            case "aiPolish": return aiPolish
            default: return dictateWave
            }
        }
    }
    Component {
        id: dictateWave
        DictateWaveVisual {
            objectName: "storyVisual:dictateWave"
            sentence: qsTr("Just speak, and Nolvar types it for you")
            // The sentence its words spell out one by one, read whole.
            Accessible.role: Accessible.StaticText
            Accessible.name: sentence
        }
    }
    Component {
        id: anyApp
        AnyAppVisual { objectName: "storyVisual:anyApp" }
    }
    Component {
        id: perApp
        PerAppVisual { objectName: "storyVisual:perApp" }
    }
    Component {
        id: onlyMyVoice
        OnlyMyVoiceVisual { objectName: "storyVisual:onlyMyVoice" }
    }
    Component {
        id: aiPolish
        AIPolishVisual { objectName: "storyVisual:aiPolish" }
    }

    OnboardingMessagePreview {
        objectName: "storyTone"
        visible: view.story.kind === "tone"
        anchors.fill: parent
        anchors.margins: 32
        tone: view.story.kind === "tone" ? view.story.tone : ""
    }

    OnboardingSurface {
        objectName: "storyLanguage"
        visible: view.story.kind === "language"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 32
        height: panel.implicitHeight + 64

        Column {
            id: panel
            x: 32
            y: 32
            width: parent.width - 64
            spacing: 26

            Repeater {
                model: view.codes.slice(0, 3)
                delegate: Column {
                    required property string modelData
                    objectName: "languageBlock:" + modelData
                    width: panel.width
                    spacing: 10
                    ReadText {
                        text: OnboardingStories.languageLabel(parent.modelData)
                        font: OnboardingType.text(14, Font.Medium)
                        color: Theme.fg3
                    }
                    ReadText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: OnboardingStories.languageExample(parent.modelData)
                        font: OnboardingType.text(30, Font.Medium)
                        color: Theme.fg
                    }
                }
            }
            Rectangle {
                width: panel.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.12)
            }
            Row {
                spacing: 8
                SymbolIcon {
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "waveform"
                    color: Nolvar.pink
                }
                ReadText {
                    objectName: "languageCount"
                    text: qsTr("%n selected", "", view.codes.length)
                    font: OnboardingType.text(16, Font.Medium)
                    color: Nolvar.pink
                }
            }
        }
    }
}
