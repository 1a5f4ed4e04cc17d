import QtQuick
import QtQuick.Templates as T

// A modal panel over the window, centred in the part of it that the window keeps free: all of it
// but `keptClear`, the band along its bottom edge that something drawn above the window covers.
// A sheet no taller than `maximumHeight` never reaches under that band, so its own buttons stay
// where a click lands on them.
T.Popup {
    id: frame

    // The height of the band along the window's bottom edge that the sheet keeps out of.
    property real keptClear: 0
    // Kept free round the sheet, so that it never touches the window's edge or the band.
    property real edgeMargin: 16
    readonly property real maximumHeight: parent ? Math.max(0, parent.height - keptClear - 2 * edgeMargin) : 0

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    // A sheet too tall for the space it has starts at its top margin and runs on past the band,
    // rather than above the window's top edge where nothing of it can be reached.
    y: parent ? Math.max(edgeMargin, Math.round((parent.height - keptClear - height) / 2)) : 0
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    modal: true
    focus: true

    // Escape or a button of its own closes it with the keyboard back where it was before.
    onAboutToShow: focusReturn.take(parent ? parent.Window.window : null)
    onClosed: focusReturn.give(parent ? parent.Window.window : null, parent)
    readonly property FocusReturn focusReturn: FocusReturn {}
}
