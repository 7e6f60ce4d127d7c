#pragma once

#include <QString>

// Offers a file in the system share sheet (UIActivityViewController) over the application's
// window. False when there is no window to present it from.
bool shareOnIos(const QString& path);
