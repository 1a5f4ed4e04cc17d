import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion
import Nolvar.Companion.Shared

// The companion window's content: the backdrop, then the onboarding, the permission gate or the
// signed-in layout, and over everything the forced-update overlay while this build is blocked.
// A new interface language rebuilds everything but the onboarding (which follows the language
// itself) and the overlay from scratch; the route lives in the app-wide state and survives.
Item {
    id: root

    readonly property CompanionRootModel model: CompanionRootModel {}
    readonly property string body: model.body
    // Whether the onboarding was shown since the signed-in layout last came in.
    property bool onboardingShown: body === "onboarding"
    onBodyChanged: {
        if (body === "onboarding")
            onboardingShown = true
    }

    function rebuildForLanguage() {
        content.active = false
        content.active = Qt.binding(function() { return root.body !== "onboarding" })
        overlay.active = false
        overlay.active = Qt.binding(function() { return overlayLayer.visible })
    }

    Connections {
        target: root.model
        function onLocaleIdChanged() { root.rebuildForLanguage() }
    }

    NolvarBackground {
        objectName: "backdrop"
        anchors.fill: parent
        accent: root.model.accent
    }
    // Only a video that exists costs a player, and the player's modules: the view is named by its
    // file, since a type named here would load them with this file.
    Loader {
        readonly property url clip: VideoResources.canShowVideo() ? VideoResources.locate("nolvar-wave", "mp4") : ""
        objectName: "video"
        anchors.fill: parent
        opacity: 0.2
        enabled: false
        Component.onCompleted: {
            if (clip.toString() !== "")
                setSource(Qt.resolvedUrl("../DesignSystem/LoopingVideoView.qml"), { resource: "nolvar-wave" })
        }
    }
    Loader {
        objectName: "particles"
        anchors.fill: parent
        active: root.model.ambientBackdrop
        opacity: 0.1
        enabled: false
        sourceComponent: ParticleField {
            shape: ParticleField.Scatter
            count: 60
            palette: [Theme.pink, Theme.purple, Theme.cyan]
        }
    }

    Loader {
        id: onboarding
        objectName: "onboarding"
        anchors.fill: parent
        active: root.body === "onboarding"
        // Named by its file, like the pages: a signed-in user's window never compiles the flow.
        // It is built as it comes, not a preview (the preview switch is constantly off).
        source: Qt.resolvedUrl("../Onboarding/OnboardingFlowView.qml")
    }
    Connections {
        target: onboarding.item
        // Leaving a preview only clears the stored flag.
        function onExitPreview() { root.model.exitOnboardingPreview() }
    }
    // The gate and the signed-in layout end above whatever covers the window's bottom edge (the
    // island lies over every window), so none of their controls lies under it; the onboarding
    // keeps its own footer clear.
    BottomClearanceSpacer {
        id: kept
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    Loader {
        id: content
        objectName: "nonOnboardingContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: kept.top
        active: root.body !== "onboarding"
        sourceComponent: root.body === "gate" ? gateBody : signedInBody
        // The onboarding's last button went with it and left the keyboard on the window itself,
        // which a reader hears as an unnamed pane: it goes on to the row of the page the
        // onboarding led to, ringed, as after a Tab.
        onLoaded: {
            if (!root.onboardingShown || root.body === "gate")
                return
            root.onboardingShown = false
            if (item && item.sidebar)
                item.sidebar.takeKeyboard(Qt.TabFocusReason)
        }
    }

    Component {
        id: gateBody
        // The gate leaves through this root: once the microphone reads granted the layout
        // replaces it, so its own continue action has nothing to do here.
        PermissionsGateView { objectName: "permissionGate" }
    }
    Component {
        id: signedInBody
        Item {
            objectName: "signedInLayout"
            readonly property alias sidebar: sidebar

            SidebarView {
                id: sidebar
                x: 0
                y: 6
                width: 240
                height: parent.height - 6
            }
            Rectangle {
                id: leftRule
                x: sidebar.width
                y: 6
                width: 1
                height: parent.height - 6
                color: Nolvar.hairline
            }
            ContentRouter {
                x: leftRule.x + 1
                y: 6
                width: parent.width - x - (root.model.showsRail ? 289 : 0)
                height: parent.height - 6
            }
            Rectangle {
                visible: root.model.showsRail
                x: parent.width - 289
                y: 6
                width: 1
                height: parent.height - 6
                color: Nolvar.hairline
            }
            Loader {
                objectName: "railSlot"
                active: root.model.showsRail
                x: parent.width - 288
                y: 6
                width: 288
                height: parent.height - 6
                sourceComponent: RightRailView {}
            }
        }
    }

    // Fades in and out over a quarter second; the card goes only once it is invisible.
    Item {
        id: overlayLayer
        objectName: "overlayLayer"
        anchors.fill: parent
        z: 1
        opacity: root.model.overlayShown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

        Loader {
            id: overlay
            objectName: "forceUpdateOverlay"
            anchors.fill: parent
            active: overlayLayer.visible
            sourceComponent: ForceUpdateOverlay {}
        }
    }
}
