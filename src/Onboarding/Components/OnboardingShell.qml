import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Onboarding

// The frame of every onboarding step: a scrolling column with the title, the body text and the
// step's own content, the primary button (and an optional "Skip") in a band of its own at its
// foot, kept above whatever covers the window's bottom edge, and the hero column beside it. It
// shows what it is given and calls back the actions.
Item {
    id: shell

    property string title
    property string bodyCopy
    property string primaryActionTitle
    property bool canAdvance: true
    property bool showsPrimaryAction: true
    property bool showsHero: true
    property real bodyMaxWidth: 520
    property var story: ({ kind: "wave" })
    property real horizontalPadding: 40
    property bool hasSecondaryAction: false
    default property alias content: contentHolder.data
    // How much of the step's own content shows below the title and body with the step scrolled to
    // its top, and how much of it shows at once with the step scrolled to its end: a list that
    // scrolls by itself is sized to one of them, so all of it can be reached.
    readonly property real contentViewportHeight: scroller.height - column.y - contentHolder.y
    readonly property real contentScrolledHeight: scroller.height - scroller.bottomPadding

    signal primaryAction()
    signal secondaryAction()

    // Scrolls the step just enough to bring `item`, part of its content, into view.
    function reveal(item) {
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        const bottom = top + item.height + 16
        const limit = Math.max(0, scroller.contentHeight - scroller.height)
        if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(limit, bottom - scroller.height)
        else if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top - 16)
    }

    Flickable {
        id: scroller
        objectName: "shellScroll"
        x: 0
        y: 0
        width: shell.showsHero ? shell.width / 2 : shell.width
        // The content scrolls above the footer rather than under it, so a long step never hides
        // its last lines behind the button or the button behind them.
        height: shell.height - kept.height
                - (shell.showsPrimaryAction ? footer.height + 2 * footer.anchors.bottomMargin : 0)
        clip: true
        contentWidth: width
        readonly property real bottomPadding: 32
        contentHeight: column.y + column.height + bottomPadding
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOff }

        Column {
            id: column
            x: shell.horizontalPadding
            y: 40
            width: scroller.width - 2 * shell.horizontalPadding
            spacing: 32

            Column {
                width: parent.width
                spacing: 16
                HeadingText {
                    objectName: "shellTitle"
                    width: parent.width
                    text: shell.title
                    font: Nolvar.tracked(OnboardingType.title, -0.7)
                    color: Theme.fg
                    // The column scrolls, so a long title takes the lines it needs rather than
                    // losing its end.
                    wrapMode: Text.Wrap
                }
                ReadText {
                    objectName: "shellBody"
                    width: Math.min(parent.width, shell.bodyMaxWidth)
                    text: shell.bodyCopy
                    font: OnboardingType.text(17, Font.Normal)
                    color: Theme.fg2
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(fontInfo.pixelSize * 1.2) + 4
                }
            }
            Item {
                id: contentHolder
                width: parent.width
                height: childrenRect.height
            }
        }
    }

    Row {
        id: footer
        objectName: "shellFooter"
        visible: shell.showsPrimaryAction
        anchors.left: scroller.left
        anchors.bottom: kept.top
        anchors.leftMargin: shell.horizontalPadding
        anchors.bottomMargin: 20
        spacing: 12

        PrimaryGradientButton {
            objectName: "primaryAction"
            // A long title wraps rather than running the button under the hero column.
            width: Math.min(implicitWidth, scroller.width - 2 * shell.horizontalPadding
                                           - (skip.visible ? skip.width + footer.spacing : 0))
            text: shell.primaryActionTitle
            enabledAction: shell.canAdvance
            onTriggered: shell.primaryAction()
        }
        AbstractButton {
            id: skip
            objectName: "skipAction"
            Accessible.name: contentItem.text
            visible: shell.hasSecondaryAction
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.NoFocus
            contentItem: Text {
                text: qsTr("Skip")
                font: Theme.sans(13, Font.Medium)
                color: Theme.fg3
            }
            onClicked: shell.secondaryAction()
        }
    }

    BottomClearanceSpacer {
        id: kept
        anchors.left: scroller.left
        anchors.right: scroller.right
        anchors.bottom: parent.bottom
    }

    Loader {
        objectName: "shellHero"
        active: shell.showsHero
        x: scroller.width
        width: shell.width - scroller.width
        height: shell.height
        sourceComponent: OnboardingStoryView { story: shell.story }
    }
}
