import QtQuick

// A text a screen reader lists among the headings of the page or sheet it stands on: page titles,
// greetings, the titles of sections and sheets.
Text {
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
