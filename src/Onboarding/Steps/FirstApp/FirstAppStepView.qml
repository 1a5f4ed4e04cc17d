import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The First App step: the installed applications to pick from, and beside (or under) them the
// guided panel of four stage cards for the picked one: tone, listening mode with an extra wake
// word, the key after paste, and one test message. The state is the model's; the view follows its
// scroll requests and moves the focus to the test message when that stage opens.
OnboardingShell {
    id: step

    required property OnboardingViewModel vm
    readonly property bool reduceMotion: UiEnvironment ? UiEnvironment.reduceMotion : false
    readonly property bool wide: width >= 1080

    objectName: "step:firstApp"
    title: qsTr("Tune your first app.")
    bodyCopy: qsTr("Choose one app, set how messages should sound there, decide how Nolvar starts, then pick what happens after paste.")
    primaryActionTitle: firstApp.primaryActionTitle
    canAdvance: firstApp.canUsePrimaryAction
    showsPrimaryAction: true
    showsHero: false
    bodyMaxWidth: 760
    story: ({ kind: "wave", visual: "perApp" })
    horizontalPadding: 40
    onPrimaryAction: firstApp.primaryAction()

    FirstAppStepModel {
        id: firstApp
        vm: step.vm
        onScrollRequested: Qt.callLater(step.scrollToOpenStage)
    }
    Component.onCompleted: firstApp.appeared()
    Component.onDestruction: firstApp.disappeared()

    function scroller() {
        for (let i = 0; i < step.children.length; ++i) {
            if (step.children[i].objectName === "shellScroll")
                return step.children[i]
        }
        return null
    }
    function scrollToOpenStage() {
        const flick = scroller()
        const target = firstApp.activeStage >= 0 ? stageRepeater.itemAt(firstApp.activeStage) : layout
        if (!flick || !target)
            return
        const y = target.mapToItem(flick.contentItem, 0, 0).y - 16
        const limit = Math.max(0, flick.contentHeight - flick.height)
        scrollAnimation.to = Math.max(0, Math.min(y, limit))
        scrollAnimation.target = flick
        scrollAnimation.duration = step.reduceMotion ? 0 : 380
        scrollAnimation.restart()
    }
    NumberAnimation {
        id: scrollAnimation
        property: "contentY"
        easing.type: Easing.OutCubic
        // The keyboard may have moved on while the step scrolled: what it holds is shown then.
        onFinished: {
            const held = step.Window.activeFocusItem
            if (held && held.visualFocus === true && step.holds(held))
                step.reveal(held)
        }
    }
    function holds(item) {
        for (let up = item; up; up = up.parent) {
            if (up === step)
                return true
        }
        return false
    }
    // A pick from the keyboard opens the panel's first stage: its header takes the keyboard, in
    // sight where the step scrolls to, so that Tab goes on into the stage.
    function focusOpenStage(reason) {
        const card = firstApp.activeStage >= 0 ? stageRepeater.itemAt(firstApp.activeStage) : null
        if (card)
            card.focusHeader(reason)
    }

    Grid {
        id: layout
        objectName: "firstAppLayout"
        width: Math.min(parent.width, 1200)
        columns: step.wide ? 2 : 1
        columnSpacing: 20
        rowSpacing: 16

        // Picker.
        Column {
            width: step.wide ? 330 : Math.min(layout.width, 700)
            spacing: 8

            HeadingText {
                id: appsHeading
                text: qsTr("Your apps")
                font: OnboardingType.text(14, Font.DemiBold)
                color: Theme.fg3
            }
            GlassCard {
                width: parent.width
                height: pickerColumn.height
                cornerRadius: 16
                fill: Qt.rgba(0, 0, 0, 0.22)

                Column {
                    id: pickerColumn
                    width: parent.width

                    TextField {
                        id: appSearch
                        objectName: "appSearch"
                        width: parent.width
                        placeholderText: qsTr("Search apps\u2026")
                        placeholderTextColor: Theme.fg3
                        text: firstApp.query
                        enabled: firstApp.activeStage < 0
                        font: OnboardingType.text(14, Font.Normal)
                        color: Theme.fg
                        leftPadding: 14
                        rightPadding: 14
                        topPadding: 12
                        bottomPadding: 12
                        background: null
                        Accessible.name: qsTr("Search apps")
                        onTextEdited: firstApp.query = text
                        // The field draws no frame of its own: an outline shows where the keys go.
                        Rectangle {
                            objectName: "appSearchFocusOutline"
                            anchors.fill: parent
                            anchors.margins: 2
                            radius: 12
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.purple
                            visible: appSearch.activeFocus
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.rule }
                    ListView {
                        id: appList
                        width: parent.width
                        // Scrolls within what the step shows rather than running below the window
                        // when the texts above it grow.
                        height: Math.max(112, Math.min(320, step.contentViewportHeight - appsHeading.height - 8
                                                       - appSearch.height - 1))
                        clip: true
                        model: firstApp.appRows
                        ScrollBar.vertical: ScrollBar { }
                        header: Item {
                            width: appList.width
                            height: appList.count > 0 ? 0 : firstApp.isLoadingApps ? 56 : noApps.implicitHeight + 32
                            BusyIndicator {
                                anchors.centerIn: parent
                                visible: firstApp.isLoadingApps && appList.count === 0
                                running: visible
                                width: 24
                                height: 24
                            }
                            // An empty box would read as still loading, or as broken.
                            ReadText {
                                id: noApps
                                objectName: "appListEmpty"
                                x: 14
                                y: 16
                                width: parent.width - 28
                                visible: !firstApp.isLoadingApps && appList.count === 0
                                text: firstApp.query.trim() === ""
                                      ? qsTr("No applications found on this computer.")
                                      : qsTr("No application matches \u201c%1\u201d.").arg(firstApp.query.trim())
                                font: OnboardingType.text(14, Font.Normal)
                                color: Theme.fg3
                                wrapMode: Text.Wrap
                            }
                        }
                        delegate: AbstractButton {
                            id: row
                            required property var modelData
                            required property int index
                            objectName: "appRow:" + modelData.applicationID
                            width: appList.width
                            height: 50
                            hoverEnabled: true
                            // One application of the list is set up: a radio button, checked while
                            // it is the one. Bound, not constant, so that it holds
                            // (ControlAccessibility.h).
                            readonly property int accessibleRole: Accessible.RadioButton
                            Accessible.role: accessibleRole
                            Accessible.name: modelData.displayName
                            Accessible.description: modelData.applicationID
                            Accessible.checked: modelData.isSelected
                            onClicked: {
                                // Read before the pick: the pick takes this row down with the list.
                                const keyboard = activeFocus
                                const reason = focusReason
                                const shown = step
                                firstApp.selectApp(modelData.applicationID)
                                if (keyboard)
                                    Qt.callLater(shown.focusOpenStage, reason)
                            }
                            background: Rectangle {
                                color: row.modelData.isSelected ? Qt.rgba(1, 1, 1, 0.08)
                                     : row.hovered ? Qt.rgba(1, 1, 1, 0.035) : "transparent"
                                // Inside the row: the list clips what lies beyond it.
                                FocusRing { control: row; shapeRadius: 8; anchors.margins: 2 }
                            }
                            contentItem: Item {
                                Image {
                                    id: appIcon
                                    x: 14
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 24
                                    height: 24
                                    sourceSize: Qt.size(48, 48)
                                    source: row.modelData.iconSource
                                }
                                Column {
                                    x: appIcon.x + appIcon.width + 8
                                    width: parent.width - x - 44
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 1
                                    Text {
                                        width: parent.width
                                        text: row.modelData.displayName
                                        font: Theme.sans(13, Font.DemiBold)
                                        color: Theme.fg
                                        elide: Text.ElideRight
                                    }
                                    Text {
                                        width: parent.width
                                        text: row.modelData.applicationID
                                        font: Theme.mono(9, Font.DemiBold)
                                        color: Theme.fg3
                                        elide: Text.ElideMiddle
                                    }
                                }
                                SymbolIcon {
                                    visible: row.modelData.isSelected
                                    anchors.right: parent.right
                                    anchors.rightMargin: 14
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 15
                                    height: 15
                                    symbol: "checkmark.circle.fill"
                                    color: Theme.amber
                                }
                            }
                            Rectangle {
                                visible: row.index < appList.count - 1
                                x: 52
                                anchors.bottom: parent.bottom
                                width: parent.width - x
                                height: 1
                                color: Theme.rule
                            }
                        }
                    }
                }
            }
        }

        // Guided panel.
        Column {
            id: panel
            width: step.wide ? Math.min(620, layout.width - 350) : Math.min(layout.width, 700)
            spacing: 16

            GlassCard {
                objectName: "panelPlaceholder"
                visible: firstApp.selectedAppID === "" || firstApp.activeStage < 0
                width: parent.width
                height: placeholder.height + 40
                cornerRadius: 16
                fill: Qt.rgba(0, 0, 0, 0.22)
                Column {
                    id: placeholder
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 10
                    ReadText {
                        width: parent.width
                        text: qsTr("Pick an app to configure.")
                        font: OnboardingType.text(22, Font.DemiBold)
                        color: Theme.fg
                        wrapMode: Text.Wrap
                    }
                    ReadText {
                        width: parent.width
                        text: qsTr("This first profile becomes the template for how per-app settings work later.")
                        font: OnboardingType.text(16, Font.Normal)
                        color: Theme.fg2
                        wrapMode: Text.Wrap
                    }
                }
            }

            Column {
                visible: !(firstApp.selectedAppID === "" || firstApp.activeStage < 0)
                width: parent.width
                spacing: 16

                Row {
                    spacing: 14
                    Image {
                        width: 48
                        height: 48
                        sourceSize: Qt.size(96, 96)
                        source: firstApp.selectedAppIcon
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        ReadText {
                            text: firstApp.selectedAppName
                            font: OnboardingType.text(20, Font.DemiBold)
                            color: Theme.fg
                        }
                        ReadText {
                            text: qsTr("Your personal writing style")
                            font: OnboardingType.text(14, Font.Normal)
                            color: Theme.fg3
                        }
                    }
                }
                ReadText {
                    width: parent.width
                    text: qsTr("Review each setting, or keep the defaults and press Next.")
                    font: OnboardingType.text(14, Font.Normal)
                    color: Theme.fg2
                    wrapMode: Text.Wrap
                }

                Repeater {
                    id: stageRepeater
                    model: [qsTr("Tone & writing style"), qsTr("How Nolvar starts here"),
                            qsTr("What happens after paste"), qsTr("Try your app setup")]
                    delegate: FirstAppStageCard {
                        required property int index
                        required property string modelData
                        width: panel.width
                        stage: index
                        title: modelData
                        cardState: firstApp.stageStates[index] || "ahead"
                        summary: firstApp.stageSummaries[index] || ""
                        locked: firstApp.headersLocked
                        errorText: firstApp.validationError
                        reduceMotion: step.reduceMotion
                        onHeaderClicked: firstApp.openStage(index)
                        sectionComponent: [polishSection, inputSection, postActionSection, sampleSection][index]
                    }
                }
            }

            Text {
                objectName: "completionNotice"
                visible: firstApp.completionNotice !== ""
                width: parent.width
                text: firstApp.completionNotice
                font: OnboardingType.text(15, Font.Normal)
                color: Theme.fg
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }

    Component {
        id: polishSection
        Column {
            spacing: 8
            ReadText {
                width: parent.width
                text: qsTr("Start with how Nolvar should rewrite text in %1. Use a tone preset for speed, or a personal instruction when the app needs a specific address style.").arg(firstApp.selectedAppName || qsTr("this app"))
                font: OnboardingType.text(14, Font.Normal)
                color: Theme.fg2
                wrapMode: Text.Wrap
            }
            FirstAppChoiceLine {
                width: parent.width
                title: qsTr("Use a tone preset")
                caption: qsTr("Pick a simple register for this app.")
                symbol: "slider.horizontal.3"
                tint: Theme.purple
                isSelected: !firstApp.usesPersonalInstruction
                onClicked: firstApp.usesPersonalInstruction = false
            }
            Grid {
                visible: !firstApp.usesPersonalInstruction
                width: parent.width
                columns: 2
                columnSpacing: 8
                rowSpacing: 8
                Repeater {
                    model: firstApp.tones
                    delegate: AbstractButton {
                        id: chip
                        required property var modelData
                        width: (parent.width - 8) / 2
                        height: chipText.height + 16
                        // One tone of five for the app: a radio button, checked while it is the
                        // one. Bound, not constant, so that it holds (ControlAccessibility.h).
                        readonly property int accessibleRole: Accessible.RadioButton
                        Accessible.role: accessibleRole
                        Accessible.name: modelData.label
                        Accessible.description: modelData.caption
                        Accessible.checked: firstApp.selectedToneKey === modelData.id
                        onClicked: firstApp.selectedToneKey = modelData.id
                        background: Rectangle {
                            radius: 8
                            color: Qt.rgba(0, 0, 0, 0.16)
                            border.width: 1
                            border.color: firstApp.selectedToneKey === chip.modelData.id
                                          ? Qt.rgba(Theme.amber.r, Theme.amber.g, Theme.amber.b, 0.8) : Theme.rule
                            FocusRing { control: chip; shapeRadius: 8 }
                        }
                        contentItem: Item {
                            Column {
                                id: chipText
                                x: 10
                                y: 8
                                width: chip.width - 20
                                spacing: 2
                                Text { width: parent.width; text: chip.modelData.label; font: Theme.sans(12.5, Font.DemiBold); color: Theme.fg; wrapMode: Text.Wrap }
                                Text { width: parent.width; text: chip.modelData.caption; font: Theme.sans(11, Font.Normal); color: Theme.fg3; wrapMode: Text.Wrap }
                            }
                        }
                    }
                }
            }
            FirstAppChoiceLine {
                width: parent.width
                title: qsTr("Personal instruction")
                caption: qsTr("Describe how Nolvar should address people and polish text here.")
                symbol: "text.bubble.fill"
                tint: Theme.cyan
                isSelected: firstApp.usesPersonalInstruction
                onClicked: firstApp.usesPersonalInstruction = true
            }
            TextArea {
                id: personalInstruction
                visible: firstApp.usesPersonalInstruction
                width: parent.width
                height: Math.max(88, implicitHeight)
                text: firstApp.customInstruction
                wrapMode: TextEdit.Wrap
                font: OnboardingType.text(14, Font.Normal)
                color: Theme.fg
                leftPadding: 10
                rightPadding: 10
                topPadding: 8
                bottomPadding: 8
                Accessible.name: qsTr("Personal instruction")
                // Its outline takes the tint while it holds the keyboard, as a text field's does.
                background: Rectangle {
                    radius: 8
                    color: Qt.rgba(0, 0, 0, 0.22)
                    border.width: personalInstruction.activeFocus ? 2 : 1
                    border.color: personalInstruction.activeFocus ? Theme.purple : Theme.rule
                }
                onTextChanged: if (text !== firstApp.customInstruction) firstApp.customInstruction = text
            }
        }
    }

    Component {
        id: inputSection
        Column {
            spacing: 8
            ReadText {
                width: parent.width
                text: qsTr("Override the global mode only when this app needs different behavior. If you choose Wake Word, you can add a phrase that works only here.")
                font: OnboardingType.text(14, Font.Normal)
                color: Theme.fg2
                wrapMode: Text.Wrap
            }
            Repeater {
                // Counted, not the list itself, as the application list is.
                model: firstApp.modeOptions.length
                delegate: FirstAppChoiceLine {
                    required property int index
                    readonly property var modelData: firstApp.modeOptions[index] || ({})
                    width: parent.width
                    title: modelData.title
                    caption: modelData.caption
                    symbol: modelData.systemImage
                    tint: Theme[modelData.tint]
                    isSelected: firstApp.modeSelection === modelData.id
                    // A mode that cannot engage here is shown with its reason, not offered.
                    enabled: modelData.enabled
                    opacity: enabled ? 1 : 0.55
                    onClicked: firstApp.chooseMode(modelData.id)
                }
            }
            Column {
                visible: firstApp.showsWakeWordField
                width: parent.width
                topPadding: 4
                spacing: 7
                Text {
                    text: qsTr("Custom wake word for this app")
                    font: OnboardingType.text(14, Font.DemiBold)
                    color: Theme.fg
                }
                NolvarTextField {
                    objectName: "appWakeWord"
                    width: parent.width
                    text: firstApp.customWakeWord
                    placeholderText: qsTr("Example: nolvar notes")
                    font: OnboardingType.text(14, Font.Normal)
                    Accessible.name: qsTr("Custom wake word for this app")
                    onTextEdited: firstApp.customWakeWord = text
                }
                ReadText {
                    width: parent.width
                    text: qsTr("Brand wake words still work everywhere; this one is extra for %1.").arg(firstApp.selectedAppName || qsTr("this app"))
                    font: OnboardingType.text(14, Font.Normal)
                    color: Theme.fg3
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Component {
        id: postActionSection
        Column {
            spacing: 8
            ReadText {
                width: parent.width
                text: qsTr("Leave this off for documents. Choose Enter when a pasted message should send in most chat apps, or pick the app-specific shortcut that matches this app.")
                font: OnboardingType.text(14, Font.Normal)
                color: Theme.fg2
                wrapMode: Text.Wrap
            }
            Repeater {
                model: firstApp.postActions
                delegate: FirstAppChoiceLine {
                    required property var modelData
                    width: parent.width
                    title: modelData.label
                    caption: modelData.blurb
                    symbol: ["text.insert", "return", "keyboard", "shift.fill", "arrow.right.to.line"][modelData.index]
                    tint: Theme.purple
                    isSelected: firstApp.postAction === modelData.index
                    onClicked: firstApp.postAction = modelData.index
                }
            }
        }
    }

    Component {
        id: sampleSection
        Column {
            spacing: 14
            // The stage just opened: the message lands where the user can check it.
            Component.onCompleted: Qt.callLater(() => resultEditor.forceActiveFocus())
            ReadText {
                width: parent.width
                text: firstApp.sampleInstructions
                font: OnboardingType.text(15, Font.Normal)
                color: Theme.fg2
                wrapMode: Text.Wrap
            }
            Column {
                width: parent.width
                spacing: 8
                ReadText { text: qsTr("Say something like"); font: OnboardingType.text(14, Font.Medium); color: Theme.fg3 }
                ReadText {
                    width: parent.width
                    text: qsTr("Quick update: the draft is ready. I’ll send it over this afternoon so we can agree on the next steps.")
                    font: OnboardingType.text(19, Font.Medium)
                    color: Theme.fg
                    wrapMode: Text.Wrap
                    lineHeight: 1.15
                }
            }
            Row {
                spacing: 12
                SecondaryButton {
                    objectName: "sampleAction"
                    text: firstApp.sampleActionTitle
                    enabled: !firstApp.isCommitting && !firstApp.sampleIsProcessing && firstApp.completionNotice === ""
                    onClicked: firstApp.sampleAction()
                }
                BusyIndicator {
                    visible: firstApp.sampleIsProcessing
                    running: visible
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                }
                ReadText {
                    visible: firstApp.sampleIsProcessing
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Processing...")
                    font: OnboardingType.text(14, Font.Normal)
                    color: Theme.fg2
                }
            }
            Rectangle {
                width: parent.width
                height: resultColumn.height + 32
                radius: 14
                color: Theme.surface2
                border.width: 1
                border.color: Theme.rule
                Column {
                    id: resultColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10
                    Row {
                        width: parent.width
                        ReadText {
                            width: parent.width - 16
                            text: firstApp.appSampleComplete ? qsTr("Message received") : qsTr("Your message")
                            font: OnboardingType.text(14, Font.DemiBold)
                            color: Theme.fg2
                        }
                        SymbolIcon {
                            visible: firstApp.appSampleComplete
                            width: 14
                            height: 14
                            symbol: "checkmark"
                            color: Theme.amber
                        }
                    }
                    TextArea {
                        id: resultEditor
                        objectName: "sampleResult"
                        width: parent.width
                        height: Math.min(180, Math.max(104, implicitHeight))
                        text: firstApp.appSamplePreview
                        wrapMode: TextEdit.Wrap
                        font: OnboardingType.text(17, Font.Normal)
                        color: Theme.fg
                        placeholderText: qsTr("Your finished writing will appear here.")
                        placeholderTextColor: Theme.fg3
                        // Bare but for the outline that shows where the keys go.
                        background: Rectangle {
                            objectName: "sampleResultOutline"
                            x: -6
                            y: -4
                            width: parent.width + 12
                            height: parent.height + 8
                            radius: 8
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.purple
                            visible: resultEditor.activeFocus
                        }
                        padding: 0
                        Accessible.name: qsTr("Your message")
                        onTextChanged: if (text !== firstApp.appSamplePreview) firstApp.appSamplePreview = text
                    }
                }
            }
            ReadText {
                width: parent.width
                text: firstApp.appSampleComplete ? qsTr("Your test is complete. Save this app setup below, or try again.")
                                                 : qsTr("Speak one message, check the result here, then save this app setup.")
                font: OnboardingType.text(14, Font.Normal)
                color: Theme.fg2
                wrapMode: Text.Wrap
            }
        }
    }
}
