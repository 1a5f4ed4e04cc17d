import QtQuick
import Nolvar.DesignSystem
import Nolvar.Onboarding

// A lesson's looping video over its still poster; with reduced motion the poster alone.
Item {
    id: movie

    property string resource
    readonly property bool reduceMotion: UiEnvironment ? UiEnvironment.reduceMotion : false

    clip: true
    Accessible.ignored: true

    Image {
        cache: false
        objectName: "lessonPoster"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: "qrc:/Nolvar/Onboarding/assets/" + OnboardingStories.lessonPoster(movie.resource) + ".png"
    }
    // The player is named by its file, not as a type, so that its multimedia module loads only where
    // a video plays; a view that merely names it loads the module for the life of the process.
    Loader {
        id: video
        objectName: "lessonVideo"
        anchors.fill: parent
        active: !movie.reduceMotion && VideoResources.canShowVideo()
                && VideoResources.locate(movie.resource, "mp4").toString() !== ""
        function play() {
            setSource(Qt.resolvedUrl("../../DesignSystem/LoopingVideoView.qml"), { resource: movie.resource })
        }
        Component.onCompleted: play()
    }
    // The player reads its video once, when it is made.
    onResourceChanged: video.play()
}
