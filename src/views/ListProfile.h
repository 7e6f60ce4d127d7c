#pragma once

#include "rules/PhoneNumberRule.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// What a record list screen plugs into the shared editor: its table, entry fields, shipped-row
// test, the picture a user row gets, its row action, entry rule, menu and help text.
struct ListProfile {
    // One single-line entry field (`g`, `d`, `d0`, `d1`) and the column it loads from.
    struct Field {
        QString name;
        QString column;
        QString prompt;
        // Shows a phone or a URL keyboard.
        enum class Keyboard { Text, Phone, Url } keyboard = Keyboard::Text;
    };
    // Where one bound value of an insert or update comes from.
    struct Value {
        enum class Source { Field, Constant } source = Source::Field;
        QString text; // the field's name, or the constant itself
        enum class Rule { AsTyped, PhoneNumber, AddressCompletion } rule = Rule::AsTyped;
        rules::PhoneForm phoneForm = rules::PhoneForm::Required;
    };
    enum class RowAction { OpenLink, AdvanceCheckmark };

    QString screenName;
    QString title;
    QString table;
    QVector<Field> fields;
    QVector<Value> values;       // in the insert's parameter order
    QString pictureColumn;       // the row's picture, also the shipped-row mark
    QStringList shippedPictures; // a row whose picture is one of these is a shipped row
    QHash<QString, QString> pictureDescriptions; // what each picture means, in words
    QStringList tickedPictures;                  // the pictures of a done checklist item
    RowAction rowAction = RowAction::OpenLink;
    QString linkPrefix; // "tel:" for numbers, empty for web addresses
    QString linkColumn;
    bool hasLinkJump = true;
    QString helpText;

    // The profile of a screen name; std::nullopt for a name that is not a record list.
    [[nodiscard]] static std::optional<ListProfile> forScreen(const QString& screenName);
};
