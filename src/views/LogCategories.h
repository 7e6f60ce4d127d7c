#pragma once

#include <QLoggingCategory>

// One logging category per subsystem, so a failure that the screen does not report in words
// still leaves a line that can be switched on by name ("ovri.backup.warning=true").

// The user database and its files, as the controllers call the store.
Q_DECLARE_LOGGING_CATEGORY(lcStore)
// The screen stack, the popups and the list screens.
Q_DECLARE_LOGGING_CATEGORY(lcViews)
// The preparedness content: the threat list, the hub and the page viewer.
Q_DECLARE_LOGGING_CATEGORY(lcContent)
// Saving the user data to a file and loading one back.
Q_DECLARE_LOGGING_CATEGORY(lcBackup)
