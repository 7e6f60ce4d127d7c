#pragma once

#include <QString>

// Offers a file in the system share sheet (a chooser over ACTION_SEND), read through the
// application's FileProvider. False when the file could not be offered.
bool shareOnAndroid(const QString& path);
