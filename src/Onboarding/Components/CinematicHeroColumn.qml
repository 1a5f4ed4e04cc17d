import QtQuick
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The hero column's backdrop: the looping brand video over the page colour, faded in from the
// content side, vignetted, with the wordmark near its foot. Where the video is not installed, or the
// window draws no video (Qt's software scene graph), the step's own feature visual stands in its
// place, so the column is never left empty.
Item {
    id: hero

    readonly property string heroVideoResource: "nolvar-wave"
    readonly property bool hasVideo: VideoResources.canShowVideo()
                                      && VideoResources.locate(heroVideoResource, "mp4").toString() !== ""
    // What the column shows without the video.
    property Component stillVisual

    clip: true

    Rectangle {
        anchors.fill: parent
        color: Nolvar.ink
    }
    // Named by its file, not as a type, so that its multimedia module loads only where a video plays.
    Loader {
        id: video
        anchors.fill: parent
        active: hero.hasVideo
        function play() {
            setSource(Qt.resolvedUrl("../../DesignSystem/LoopingVideoView.qml"), { resource: hero.heroVideoResource })
        }
        Component.onCompleted: play()
    }
    Loader {
        objectName: "heroStillVisual"
        anchors.centerIn: parent
        width: Math.min(460, parent.width - 64)
        height: 220
        active: !hero.hasVideo && hero.stillVisual !== null
        sourceComponent: hero.stillVisual
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Nolvar.ink }
            GradientStop { position: 0.42; color: Qt.rgba(Nolvar.ink.r, Nolvar.ink.g, Nolvar.ink.b, 0) }
        }
    }
    RadialGlow {
        anchors.fill: parent
        radius: 540
        colors: ["transparent", "transparent", Qt.rgba(Nolvar.ink.r, Nolvar.ink.g, Nolvar.ink.b, 0.45)]
        stops: [0, 140 / 540, 1]
    }
    SvgAsset {
        objectName: "wordmark"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 44
        height: 26
        width: 102
        source: ":/Nolvar/Onboarding/assets/Wordmark.svg"
        opacity: 0.92
        Accessible.name: qsTr("Nolvar")
        layer.enabled: Nolvar.effects
        layer.effect: Shadow { color: Qt.rgba(0, 0, 0, 0.5); radius: 10; verticalOffset: 3 }
    }
}
