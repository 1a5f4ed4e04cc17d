import QtQuick

// A text a screen reader reads as it stands, as ReadText, that the user may also select and copy:
// a read-only text edit is otherwise heard as an empty field. Its role is a binding, not a constant,
// so that it holds (ControlAccessibility.h).
TextEdit {
    readonly property int accessibleRole: Accessible.StaticText

    readOnly: true
    selectByMouse: true
    Accessible.role: accessibleRole
    Accessible.name: text
}
