import QtQuick

Text {
    property string name
    text: "<b>" + name + "</b>"
    textFormat: Text.StyledText
}
