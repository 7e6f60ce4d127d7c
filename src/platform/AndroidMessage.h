#pragma once

#include <QString>

// Opens the system's message composer through an ACTION_SENDTO intent on `smstoAddress`
// ("smsto:<number>,<number>") with the text in "sms_body"; the person sends it there. False
// when no application on the device takes it.
bool composeMessageOnAndroid(const QString& smstoAddress, const QString& body);
