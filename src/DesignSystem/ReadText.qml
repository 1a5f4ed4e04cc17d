import QtQuick

// A text a screen reader reads as it stands: what a page says between its headings and controls.
// A bare Text is not in the accessibility tree at all.
Text {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
