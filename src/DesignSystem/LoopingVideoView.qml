import QtQuick
import QtMultimedia
import Nolvar.DesignSystem

// A short video as a silent, endlessly repeating decoration: only its picture plays (there is no
// audio output and no audio track is chosen), only while the application is active, scaled into
// the view by `gravity`. A video that is missing or cannot be read leaves the view transparent, and
// nothing is reported.
Item {
    id: view

    // Read once, when the view is made: a later change does not reach the playing video.
    property string resource
    property string ext: "mp4"
    property int gravity: VideoOutput.PreserveAspectCrop
    readonly property alias player: player

    function follow() {
        if (player.source.toString() === "")
            return
        if (UiEnvironment.appActive)
            player.play()
        else
            player.pause()
    }

    MediaPlayer {
        id: player
        loops: MediaPlayer.Infinite
        videoOutput: output
        activeAudioTrack: -1
        // Loading a clip chooses its first audio track again.
        onTracksChanged: activeAudioTrack = -1
    }
    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: view.gravity
    }
    Connections {
        target: UiEnvironment
        function onAppActiveChanged() { view.follow() }
    }
    Component.onCompleted: {
        player.source = VideoResources.locate(resource, ext)
        follow()
    }
}
