#pragma once

#include <QString>
#include <QStringList>

// Presents MFMessageComposeViewController with the recipients and the text; the person sends
// it there and the composer closes itself. False when the device cannot send text messages.
bool composeMessageOnIos(const QStringList& recipients, const QString& body);
