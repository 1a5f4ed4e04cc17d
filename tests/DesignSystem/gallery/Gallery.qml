import QtQuick
import QtQuick.Layouts
import Nolvar.DesignSystem

// Every token and control of the design system on one page, for a picture of how they read.
Rectangle {
    id: gallery
    width: 1100
    height: 780
    color: Nolvar.ink

    readonly property var nolvarColours: ["ink", "surface", "panel", "pink", "violet", "blue", "success", "danger",
        "text", "textDim", "textMute", "textFaint", "hairline"]
    readonly property var themeColours: ["bg", "surface", "surface2", "rule", "fg", "fg2", "fg3", "pink", "purple", "cyan", "amber"]
    readonly property var faces: [
        { label: "Geist Regular", font: Nolvar.sans(15, Font.Normal) },
        { label: "Geist Medium", font: Nolvar.sans(15, Font.Medium) },
        { label: "Geist SemiBold", font: Nolvar.sans(15, Font.DemiBold) },
        { label: "Geist Bold", font: Nolvar.sans(15, Font.Bold) },
        { label: "Geist Mono Regular", font: Nolvar.mono(15, Font.Normal) },
        { label: "Geist Mono Medium", font: Nolvar.mono(15, Font.Medium) }
    ]

    Column {
        x: 24
        y: 20
        spacing: 16

        Eyebrow { text: "Nolvar tokens" }
        Flow {
            width: 1050
            spacing: 8
            Repeater {
                model: gallery.nolvarColours
                Swatch { colour: Nolvar[modelData]; label: modelData }
            }
        }
        Eyebrow { text: "Theme tokens" }
        Flow {
            width: 1050
            spacing: 8
            Repeater {
                model: gallery.themeColours
                Swatch { colour: Theme[modelData]; label: modelData }
            }
        }
        Row {
            spacing: 12
            AnimatedGradient { width: 240; height: 28; radius: 6 }
            GradientFill { width: 160; height: 28; radius: 6; gradient: Theme.gradientTint }
            GradientFill { width: 160; height: 28; radius: 6; gradient: Theme.cardStroke }
        }
        Row {
            spacing: 18
            Repeater {
                model: gallery.faces
                Text { text: modelData.label + " Ąż Жщ"; font: modelData.font; color: Nolvar.text }
            }
        }
        Text {
            text: "Instrument Serif Italic"
            font: Nolvar.face("InstrumentSerif-Italic", 22)
            color: Nolvar.textDim
        }
        Row {
            spacing: 16
            GradientPill { objectName: "shadowProbe"; text: "Start dictating" }
            GradientPill { text: "Add"; compact: true }
            SecondaryButton { text: "Skip for now" }
            SecondaryButton { text: "Later"; compact: true }
            NolvarIconButton { symbol: "doc.on.doc" }
            NolvarKbd { text: "Ctrl Alt Space" }
            MonogramPill { text: "XS"; size: "xs" }
            MonogramPill { text: "SL" }
            MonogramPill { text: "MD"; size: "md" }
            SourceLabel { name: "Slack" }
        }
        Row {
            spacing: 10
            Repeater {
                model: ["mic.fill", "checkmark.circle.fill", "xmark", "sparkles", "gearshape.fill", "waveform",
                    "trash", "globe", "keyboard", "exclamationmark.triangle.fill"]
                SymbolIcon { width: 20; height: 20; symbol: modelData; color: Nolvar.textDim }
            }
        }
        Row {
            spacing: 16
            NolvarKPICard { width: 220; value: "1,284"; label: "Words this week" }
            Column {
                width: 360
                spacing: 10
                NolvarBarRow { width: parent.width; label: "Slack"; fraction: 0.62; value: "62%" }
                NolvarBarRow { width: parent.width; label: "A very long application name"; fraction: 1.7; value: "100%" }
                NolvarBarRow { width: parent.width; label: "Mail"; fraction: -0.2; value: "0%" }
            }
            NolvarInset {
                width: 300
                height: 170
                radius: 14
                Column {
                    anchors.fill: parent
                    NolvarRadioRow { width: parent.width; title: "Light"; sub: "Fixes typos and punctuation"; isOn: true }
                    NolvarRadioRow { width: parent.width; title: "Strong"; isLast: true }
                }
            }
        }
        Row {
            spacing: 24
            GlassCardCompact {
                width: 200; height: 70
                Text { x: 16; y: 16; text: "Compact glass"; font: Nolvar.sans(13, Font.Medium); color: Nolvar.text }
            }
            GlassCardCompact {
                width: 200; height: 70; hovered: true
                Text { x: 16; y: 16; text: "Hovered"; font: Nolvar.sans(13, Font.Medium); color: Nolvar.text }
            }
            GlassCard {
                width: 200; height: 70; tint: Nolvar.violet
                Text { x: 16; y: 16; text: "Tinted glass"; font: Nolvar.sans(13, Font.Medium); color: Nolvar.text }
            }
            BrandAura {
                intensity: 0.45
                Rectangle { width: 120; height: 70; radius: 12; color: Nolvar.panel }
            }
            TooltipBubble { text: "Copy the dictation" }
        }
        BodySub { width: 600; text: "Secondary lines read in the dimmed body style and wrap onto further lines when the row is narrow." }
    }

    component Swatch: Column {
        property color colour
        property string label
        spacing: 4
        Rectangle { width: 72; height: 36; radius: 6; color: parent.colour; border.width: 1; border.color: Nolvar.hairline }
        Text { text: parent.label; font: Nolvar.mono(10, Font.Normal); color: Nolvar.textMute }
    }
}
