#pragma once

#include <QString>
#include <QtGlobal>

// Where tests save screenshots for a person to look at: $OVRI_SCREENSHOT_DIR, or screenshots/
// in the build folder.
inline QString screenshotFolder() {
    const QString chosen = qEnvironmentVariable("OVRI_SCREENSHOT_DIR");
    return chosen.isEmpty() ? QStringLiteral(OVRI_BUILD_DIR "/screenshots") : chosen;
}
