#pragma once

#include "views/familyPlan/SafeRecipientsModel.h"
#include "views/frame/ScreenController.h"

#include <QStringList>

// The "I'm safe" composer `safeMessage`: a text to edit (the last one sent, or the first
// template), templates naming the plan's meeting places, every contact with a mobile number
// ticked, and Send, which hands the numbers and the text to the system's message composer.
class SafeMessageController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QStringList templates READ templates NOTIFY loaded)
    Q_PROPERTY(SafeRecipientsModel* recipients READ recipients CONSTANT)
    Q_PROPERTY(bool hasRecipients READ hasRecipients NOTIFY loaded)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    Q_PROPERTY(QString sendName READ sendName NOTIFY canSendChanged)
    Q_PROPERTY(int messageLength READ messageLength CONSTANT)
    Q_PROPERTY(QString notice READ notice NOTIFY textChanged)

public:
    // The longest message: a long text message (about seven parts), and what the editor lays
    // out at once.
    static constexpr qsizetype kMessageLength = 1000;

    explicit SafeMessageController(QObject* parent = nullptr);

    [[nodiscard]] static int messageLength() { return static_cast<int>(kMessageLength); }
    // Why the message is shorter than what was pasted or kept, or how much is left near the
    // end; empty otherwise.
    [[nodiscard]] QString notice() const;

    [[nodiscard]] QString text() const { return m_text; }
    // The person's text, cut to the longest message (and said so).
    void setText(const QString& text);
    [[nodiscard]] QStringList templates() const { return m_templates; }
    [[nodiscard]] SafeRecipientsModel* recipients() const { return m_recipients; }
    [[nodiscard]] bool hasRecipients() const;
    // A text and at least one ticked recipient.
    [[nodiscard]] bool canSend() const;
    // The Send button in words: how many people it goes to.
    [[nodiscard]] QString sendName() const;

    // The text of template `index` replaces the message.
    Q_INVOKABLE void useTemplate(int index);
    Q_INVOKABLE void toggleRecipient(int index);
    // Hands the message to the system's composer and keeps it as the next default, or says
    // that nothing on the device could take it.
    Q_INVOKABLE void send();
    // From the empty composer: the page where the contacts are entered.
    Q_INVOKABLE void openContacts();

signals:
    void textChanged();
    void loaded();
    void canSendChanged();

protected:
    void onCreated() override;

private:
    // The templates for the plan's meeting places and the time an hour from now.
    [[nodiscard]] static QStringList templateTexts(const QStringList& meetingPlaces);

    // Takes `text` as the message, cut to the longest message; says `cutNotice` when it was cut.
    void takeText(const QString& text, const QString& cutNotice);

    QString m_text;
    QString m_cutNotice;
    QStringList m_templates;
    SafeRecipientsModel* m_recipients;
};
