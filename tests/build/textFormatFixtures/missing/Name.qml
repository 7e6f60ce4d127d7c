import QtQuick

Item {
    property string name
    // A { brace } in a comment and "}" in a string do not end the object.
    Text {
        id: label
        text: "}" + parent.name
        Text { textFormat: Text.PlainText; text: "a child's format is its own" }
    }
}
