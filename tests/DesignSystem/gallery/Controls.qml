import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem

// The design system's controls in each of their states, for a picture and for the test to read.
Rectangle {
    width: 420
    height: 470
    color: Theme.bg

    Column {
        x: 24
        y: 24
        spacing: 20
        Row {
            spacing: 20
            NolvarSwitch { objectName: "switchOn"; checked: true }
            NolvarSwitch { objectName: "switchOff"; checked: false }
            NolvarSwitch { objectName: "switchDisabled"; checked: true; enabled: false }
        }
        NolvarSlider { objectName: "sliderQuarter"; width: 300; value: 0.25 }
        NolvarSlider { objectName: "sliderFull"; width: 300; value: 1 }
        Row {
            spacing: 12
            GradientPill { objectName: "pill"; compact: true; text: "Go" }
            SecondaryButton { objectName: "secondary"; compact: true; text: "Later" }
            NolvarIconButton { objectName: "iconButton"; symbol: "xmark"; text: "Close" }
            NolvarRadioRow { objectName: "radioRow"; width: 140; title: "Choice"; isLast: true }
        }
        NolvarTextField { objectName: "textField"; width: 300; placeholderText: "Type here" }
        // A multi-line box between two controls, as the views hold them: the stock one and the bare one.
        Row {
            spacing: 12
            TextArea { objectName: "textArea"; width: 150; height: 80; text: "Two\nlines"; wrapMode: TextEdit.Wrap }
            TextEdit { objectName: "textEdit"; width: 110; height: 80; text: "Bare"; color: Theme.fg; activeFocusOnTab: true }
            SecondaryButton { objectName: "afterTextBoxes"; compact: true; text: "After" }
            SecondaryButton {
                objectName: "holdToTalk"
                compact: true
                text: "Hold"
                readonly property bool holdsWhileKeyDown: true
            }
        }
    }

    NolvarAlert {
        objectName: "alert"
        title: "Delete everything?"
        message: "This cannot be undone."
        actionText: "Delete"
        destructive: true
    }

    NolvarMenu {
        objectName: "menu"
        x: 24
        y: 24
        NolvarMenuItem { objectName: "menuChecked"; text: "Checked"; checkable: true; checked: true }
        NolvarMenuItem { objectName: "menuPlain"; text: "Plain" }
        NolvarMenuItem { objectName: "menuDisabled"; text: "Disabled"; enabled: false }
    }
}
