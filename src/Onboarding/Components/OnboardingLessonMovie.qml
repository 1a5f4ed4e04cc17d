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
    Loader {
        objectName: "lessonVideo"
        anchors.fill: parent
        active: !movie.reduceMotion && VideoResources.locate(movie.resource, "mp4").toString() !== ""
        sourceComponent: LoopingVideoView { resource: movie.resource }
    }
}
