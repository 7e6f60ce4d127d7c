#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// Writes one start-up milestone ("frame", "ready", "shown" or "drawn") as a line to the pipe whose
// descriptor the benchmark passes in OVRI_STARTUP_REPORT_FD; does nothing without it. The
// application's main.cpp speaks the same protocol.
inline void startupReport(const char* milestone) {
    const char* fd = std::getenv("OVRI_STARTUP_REPORT_FD");
    if (!fd)
        return;
    char line[32];
    const size_t length = std::strlen(milestone);
    if (length + 1 > sizeof line)
        return;
    std::memcpy(line, milestone, length);
    line[length] = '\n';
    // A milestone lost here leaves the benchmark waiting until its own time limit.
    if (::write(std::atoi(fd), line, length + 1) < 0)
        std::perror("cannot report a start-up milestone");
}
