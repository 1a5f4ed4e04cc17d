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

    // A reader following the focus hears which step came in: the flow gives the step the
    // keyboard as it arrives.
    Accessible.role: Accessible.Pane
    Accessible.name: shell.title
    // Held by the step itself, the keyboard goes on into it with Tab, not back to the header.
    Keys.onTabPressed: (event) => {
        const first = shell.activeFocus ? shell.nextItemInFocusChain(true) : null
        if (first && first !== shell)
            first.forceActiveFocus(Qt.TabFocusReason)
        event.accepted = first !== null
    }

    // A control of the step that goes away with the keyboard on it (a lesson's skip once used, the
    // hold button once the practice is done) would keep the keyboard hidden, or leave it on what
    // holds the step, which a reader hears as an unnamed pane: the step in front takes it back,
    // named, and Tab goes on into it from there.
    readonly property Item keyboardHolder: Window.activeFocusItem
    readonly property bool inFront: visible && StackView.status === StackView.Active
    function holdsStep(item) {
        for (let up = shell.parent; up; up = up.parent) {
            if (up === item)
                return true
        }
        return false
    }
    function takeBackKeyboard() {
        const holder = shell.keyboardHolder
        if (holder && shell.inFront && holder !== shell && (!holder.visible || shell.holdsStep(holder)))
            shell.forceActiveFocus()
    }
    onKeyboardHolderChanged: takeBackKeyboard()
    Connections {
        target: shell.keyboardHolder
        function onVisibleChanged() { shell.takeBackKeyboard() }
    }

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
    // A step whose content must show on a short window without scrolling (a lesson's practice
    // area) sets its title and body smaller and closer to the top.
    property bool compactHeader: false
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
            y: shell.compactHeader ? 20 : 40
            width: scroller.width - 2 * shell.horizontalPadding
            spacing: shell.compactHeader ? 16 : 32

            Column {
                width: parent.width
                spacing: shell.compactHeader ? 8 : 16
                HeadingText {
                    objectName: "shellTitle"
                    width: parent.width
                    text: shell.title
                    font: Nolvar.tracked(shell.compactHeader ? OnboardingType.text(30, Font.DemiBold) : OnboardingType.title,
                                         shell.compactHeader ? -0.5 : -0.7)
                    color: Theme.fg
                    // The column scrolls, so a long title takes the lines it needs rather than
                    // losing its end.
                    wrapMode: Text.Wrap
                }
                ReadText {
                    objectName: "shellBody"
                    width: Math.min(parent.width, shell.bodyMaxWidth)
                    text: shell.bodyCopy
                    font: OnboardingType.text(shell.compactHeader ? 15 : 17, Font.Normal)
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

    // More of the step lies below the fold: the column fades out at its foot, so that it reads as
    // going on rather than ending there. No deeper than the room Tab leaves below the control it
    // scrolls to, whose ring stays clear of it.
    Rectangle {
        id: moreBelow
        objectName: "shellMoreBelow"
        anchors.left: scroller.left
        anchors.right: scroller.right
        anchors.bottom: scroller.bottom
        height: 12
        visible: scroller.contentY + scroller.height < column.y + column.height - 1
        readonly property color clear: Qt.rgba(Theme.bg.r, Theme.bg.g, Theme.bg.b, 0)
        gradient: Gradient {
            GradientStop { position: 0; color: moreBelow.clear }
            GradientStop { position: 1; color: Theme.bg }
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
            id: primary
            objectName: "primaryAction"
            // A long title wraps rather than running the button under the hero column.
            width: Math.min(implicitWidth, scroller.width - 2 * shell.horizontalPadding
                                           - (skip.visible ? skip.width + footer.spacing : 0))
            text: shell.primaryActionTitle
            enabledAction: shell.canAdvance
            onTriggered: shell.primaryAction()

            // The button can stop acting for a while with the keyboard on it (a lesson's capture
            // that it started runs): the keyboard then waits on the step, and comes back to the
            // button once it can act again, so that the next Space goes on where the last left off.
            property bool heldTheKeyboard: false
            property int heldBy: Qt.OtherFocusReason
            onActiveFocusChanged: {
                if (activeFocus) {
                    heldTheKeyboard = true
                    heldBy = focusReason
                } else if (enabled) {
                    heldTheKeyboard = false
                }
            }
            onEnabledChanged: {
                if (!heldTheKeyboard)
                    return
                if (!enabled)
                    shell.forceActiveFocus()
                else if (shell.activeFocus)
                    forceActiveFocus(heldBy)
            }
        }
        AbstractButton {
            id: skip
            objectName: "skipAction"
            Accessible.name: contentItem.text
            visible: shell.hasSecondaryAction
            anchors.verticalCenter: parent.verticalCenter
            contentItem: Text {
                text: qsTr("Skip")
                font: Theme.sans(13, Font.Medium)
                color: Theme.fg3
            }
            background: Item {
                FocusRing { control: skip; shapeRadius: 6 }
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
