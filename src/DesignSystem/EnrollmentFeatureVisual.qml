import QtQuick
import Nolvar.DesignSystem

// The illustration beside each line of the voice enrolment script: dictation into a wave, the AI
// polish, any application, only the owner's voice, and settings per application. A new line
// replaces the illustration with a fresh one, cross-fading and slightly zooming; the pictures carry
// nothing a user must read and are hidden from assistive technologies.
Item {
    id: dispatcher

    property int lineID: 0
    property real audioLevel: 0
    property bool listening: false
    property string sentence

    // Lines 0 to 3 have their own pictures; every other line, negative ones too, the per-app one.
    readonly property int illustration: lineID >= 0 && lineID <= 3 ? lineID : 4
    readonly property Item current: loader.item

    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    Accessible.ignored: true

    Component {
        id: dictateWave
        DictateWaveVisual {
            objectName: "dictateWave"
            audioLevel: dispatcher.audioLevel
            listening: dispatcher.listening
            sentence: dispatcher.sentence
        }
    }
    Component { id: aiPolish; AIPolishVisual { objectName: "aiPolish"; listening: dispatcher.listening } }
    Component { id: anyApp; AnyAppVisual { objectName: "anyApp"; listening: dispatcher.listening } }
    Component {
        id: onlyMyVoice
        OnlyMyVoiceVisual {
            objectName: "onlyMyVoice"
            audioLevel: dispatcher.audioLevel
            listening: dispatcher.listening
        }
    }
    Component { id: perApp; PerAppVisual { objectName: "perApp"; listening: dispatcher.listening } }

    // The identity is the line: a new line builds a fresh picture whose state starts over.
    Loader {
        id: loader
        width: parent.width
        sourceComponent: [dictateWave, aiPolish, anyApp, onlyMyVoice, perApp][dispatcher.illustration]
        property int shownLine: dispatcher.lineID
        onShownLineChanged: {
            active = false
            active = true
        }
        onLoaded: {
            item.width = Qt.binding(() => loader.width)
            entering.restart()
        }
        ParallelAnimation {
            id: entering
            NumberAnimation { target: loader.item; property: "opacity"; from: 0; to: 1; duration: Nolvar.pageDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Nolvar.pageCurve }
            NumberAnimation { target: loader.item; property: "scale"; from: 0.97; to: 1; duration: Nolvar.pageDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Nolvar.pageCurve }
        }
    }
}
