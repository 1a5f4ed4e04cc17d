import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// The content of the pill for the island's current state; each fades in when its state arrives.
Item {
    id: content

    required property IslandViewModel model

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: {
            switch (content.model.kind) {
            case "idle": return idle
            case "warming": return warming
            case "hovered": return hovered
            case "listening": return listening
            case "thinking": return thinking
            case "alwaysOnArmed": return armed
            case "paused": return paused
            case "answer": return answer
            case "editingPolish": return editingPolish
            case "pasteFailed": return pasteFailed
            case "error": return error
            case "notRecognized": return notRecognized
            case "micAdvisory": return advisory
            default: return null
            }
        }
        onLoaded: fade.restart()
        NumberAnimation { id: fade; target: loader.item; property: "opacity"; from: 0; to: 1; duration: 180 }
    }

    Component {
        id: idle
        IdleGlow { period: 5 }
    }
    Component {
        id: warming
        IdleGlow { period: 2; drifting: true }
    }
    Component {
        id: hovered
        HoveredContent { model: content.model }
    }
    Component {
        id: listening
        ListeningContent { model: content.model }
    }
    Component {
        id: armed
        ArmedContent { model: content.model }
    }
    Component {
        id: thinking
        ThinkingContent { model: content.model }
    }
    Component {
        id: paused
        MessageContent {
            text: content.model.text
            symbol: "headphones"
            symbolColor: Qt.rgba(1, 1, 1, 0.85)
            symbolName: qsTr("Paused")
            mono: true
            centred: true
            textColor: Theme.fg2
            onTapped: content.model.tapPaused()
        }
    }
    Component {
        id: error
        MessageContent {
            text: content.model.text
            symbol: "exclamationmark.triangle.fill"
            symbolColor: Theme.pink
            symbolName: qsTr("Error")
            onTapped: content.model.tapError()
        }
    }
    Component {
        id: notRecognized
        MessageContent {
            text: content.model.text
            symbol: "mic.slash.fill"
            symbolColor: Qt.rgba(1, 1, 1, 0.65)
            symbolName: qsTr("Voice not recognized")
            textColor: Qt.rgba(1, 1, 1, 0.85)
        }
    }
    Component {
        id: answer
        AnswerChipsContent { model: content.model }
    }
    Component {
        id: editingPolish
        EditPolishContent { model: content.model }
    }
    Component {
        id: pasteFailed
        PasteFailedContent { model: content.model }
    }
    Component {
        id: advisory
        AdvisoryContent { model: content.model }
    }
}
