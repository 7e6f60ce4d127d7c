#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The people an "I'm safe" message can go to: every family contact with a mobile number, the
// out-of-area contact first, each ticked until the person unticks it.
class SafeRecipientsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the safe message's controller")
    Q_PROPERTY(int tickedCount READ tickedCount NOTIFY tickedChanged)

public:
    enum Role { NameRole = Qt::UserRole, PhoneRole, OutOfAreaRole, TickedRole };
    struct Recipient {
        QString name;
        QString phone;
        bool outOfArea = false;
        bool ticked = true;
    };

    explicit SafeRecipientsModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Replaces every recipient, all ticked.
    void setRecipients(QList<Recipient> recipients);
    // Ticks or unticks one recipient; an unknown row is ignored.
    void toggle(int row);
    [[nodiscard]] int tickedCount() const;
    // The numbers of the ticked recipients, in list order.
    [[nodiscard]] QStringList tickedPhones() const;

signals:
    void tickedChanged();

private:
    QList<Recipient> m_recipients;
};
