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

    // The identity is the line: a new line builds a fresh picture whose state starts over. Two
    // slots take turns, so the picture of the line left fades and shrinks away while the next one
    // fades and grows in.
    component Slot: Loader {
        id: slot
        property int line: 0
        readonly property bool leaving: leave.running
        width: dispatcher.width
        active: false
        // Lines 0 to 3 have their own pictures; every other line, negative ones too, the per-app one.
        sourceComponent: [dictateWave, aiPolish, anyApp, onlyMyVoice, perApp][
            slot.line >= 0 && slot.line <= 3 ? slot.line : 4]
        function show(lineID) {
            leave.stop()
            line = lineID
            active = false
            active = true
        }
        function hide() {
            if (item)
                leave.restart()
        }
        onLoaded: {
            item.width = Qt.binding(() => slot.width)
            enter.restart()
        }
        ParallelAnimation {
            id: enter
            NumberAnimation { target: slot.item; property: "opacity"; from: 0; to: 1; duration: Nolvar.pageDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Nolvar.pageCurve }
            NumberAnimation { target: slot.item; property: "scale"; from: 0.97; to: 1; duration: Nolvar.pageDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Nolvar.pageCurve }
        }
        SequentialAnimation {
            id: leave
            ParallelAnimation {
                NumberAnimation { target: slot.item; property: "opacity"; to: 0; duration: Nolvar.pageDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Nolvar.pageCurve }
                NumberAnimation { target: slot.item; property: "scale"; to: 0.97; duration: Nolvar.pageDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Nolvar.pageCurve }
            }
            ScriptAction { script: slot.active = false }
        }
    }

    property int shownSlot: 0
    property bool started: false
    readonly property Slot loader: shownSlot === 0 ? first : second

    Slot { id: first }
    Slot { id: second }

    Component.onCompleted: {
        first.show(lineID)
        started = true
    }
    onLineIDChanged: {
        if (!started)
            return
        const leaving = loader
        shownSlot = 1 - shownSlot
        loader.show(lineID)
        leaving.hide()
    }
}
