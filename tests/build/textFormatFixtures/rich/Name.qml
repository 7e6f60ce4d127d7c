import QtQuick

TextEdit {
    textFormat: TextEdit.RichText
}
