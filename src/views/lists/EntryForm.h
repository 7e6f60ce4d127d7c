#pragma once

#include "views/lists/ListProfile.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <string>
#include <vector>

class RecordListModel;

// The entry fields of a record list screen as rows of a model: each field's name (its control's
// objectName), prompt, keyboard and the text it holds; and the values an insert or an update
// binds from them through the profile's rules (the phone rule, address completion).
class EntryForm : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a record list controller")

public:
    enum Role { FieldNameRole = Qt::UserRole, PromptRole, InputHintsRole, EntryRole };

    explicit EntryForm(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The profile's fields, all empty; the model is reset.
    void setFields(QVector<ListProfile::Field> fields);
    // The text of the field `name`; empty for a field the form does not have.
    [[nodiscard]] QString text(const QString& name) const;
    // Sets the text of the field `name` (ignored for a field the form does not have).
    void setText(const QString& name, const QString& text);
    // What the field in row `row` shows now, as the person typed it.
    Q_INVOKABLE void edit(int row, const QString& text);
    // Whether any field holds text.
    [[nodiscard]] bool anyTyped() const;
    // Empties every field.
    void clear();
    // Fills each field from its column of row `row` of the list.
    void load(const RecordListModel& model, int row);

    // The values to bind, in the order of `values`; a constant picture that keeps its own takes
    // `keptPicture` when one is given (an updated shipped row). An address is completed in its
    // field too. std::nullopt when the phone rule refuses a number.
    [[nodiscard]] std::optional<std::vector<std::string>>
    boundValues(const QVector<ListProfile::Value>& values,
                const std::optional<QString>& keptPicture = std::nullopt);

signals:
    // The text of one field or more changed.
    void textsChanged();

private:
    [[nodiscard]] qsizetype rowOf(const QString& name) const;
    void setRowText(qsizetype row, const QString& text);

    QVector<ListProfile::Field> m_fields;
    QStringList m_texts;
};
