import QtQuick

// The speak chip's microphone in a 10 × 10 frame: a rounded body stroked in white above a bowl
// whose stem runs inside its own stroke, so the holder reads as a plain bowl.
Canvas {
    id: glyph

    implicitWidth: 10
    implicitHeight: 10

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = "white"
        ctx.lineWidth = 1.4
        ctx.miterLimit = 10
        // The body: 2.5 × 5, centred and moved 1.25 up.
        const bodyW = 2.5, bodyH = 5, r = 1.25
        const bx = (width - bodyW) / 2, by = (height - bodyH) / 2 - 1.25
        ctx.lineCap = "butt"
        ctx.beginPath()
        ctx.roundedRect(bx, by, bodyW, bodyH, r, r)
        ctx.stroke()
        // The holder's frame: the full width, 3.125 high, centred and moved 1.875 down; the arc
        // hangs from its top edge with a radius of 0.4 of the width.
        const frameH = 3.125
        const top = (height - frameH) / 2 + 1.875
        const cx = width / 2, radius = 0.4 * width
        ctx.lineCap = "round"
        ctx.beginPath()
        ctx.arc(cx, top, radius, 0, Math.PI, false)
        ctx.moveTo(cx, top + radius)
        ctx.lineTo(cx, top + frameH)
        ctx.stroke()
    }
}
