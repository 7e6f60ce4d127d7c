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
        // A constant picture that an updated shipped row does not take: it keeps its own.
        bool shippedRowKeepsItsOwn = false;
    };
    // One slot of a family record page's detail pane: a column's value or a fixed heading.
    struct DetailSlot {
        QString name;      // `nameLabelIn`, `numberLabelIn`, `numberLabelIn0`, `numberLabelIn1`
        QString caption;   // what the slot holds, in words ("Birth date"); empty for a heading
        QString column;    // the column shown, or empty for the fixed text
        QString fixedText; // shown while the pane shows a row
        bool multiLine = false;
        bool phone = false; // tapping it dials, and it decides the call icon
        bool address = false; // a map icon beside it opens it in the maps application
        bool masked = false;  // shown and read masked until the user reveals it
    };
    // What a tap on a row does in the browsing states.
    enum class RowAction { OpenLink, AdvanceCheckmark, ShowDetail };
    // How far a shipped row may be changed: not at all, or updated but never deleted.
    enum class ShippedRows { Locked, UpdatableNotDeletable };

    QString screenName;
    QString title;
    QString table;
    // The ORDER BY a 1.2 table is read in, its entry fields being the columns it binds; empty
    // for the ten list tables, which are rebuilt in their sort order instead.
    QString order;
    QVector<Field> fields;
    QVector<Value> values;       // in the insert's parameter order
    QString pictureColumn;       // the row's picture, also the shipped-row mark
    QStringList shippedPictures; // a row whose picture is one of these is a shipped row
    QHash<QString, QString> pictureDescriptions; // what each picture means, in words
    QStringList tickedPictures;                  // the pictures of a done checklist item
    ShippedRows shippedRows = ShippedRows::Locked;
    RowAction rowAction = RowAction::OpenLink;
    QString linkPrefix; // "tel:" for numbers, empty for web addresses
    QString linkColumn;
    bool hasLinkJump = true;
    QString helpText;
    // The family-plan pages: a back button to the hub, and the field a loaded row focuses.
    bool hasBackButton = false;
    QString focusField = QStringLiteral("g");
    // Every tap on the enabled list counts, also beside the rows and on the selected row.
    bool everyTapCounts = false;
    // A reload that finds no rows opens the editor.
    bool editsWhenEmpty = false;
    // The privacy notice, acknowledged on every opening.
    bool privacyNotice = false;
    QVector<DetailSlot> detailSlots;
    QString viewCaption;  // shown above the detail pane while browsing
    QString entryCaption; // shown above the entry fields while editing

    // The profile of a screen name; std::nullopt for a name that is not a record list.
    [[nodiscard]] static std::optional<ListProfile> forScreen(const QString& screenName);
};
