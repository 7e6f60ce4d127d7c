#pragma once

#include "search/PageText.h"

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// A section of a content page that holds every typed word.
struct PageHit {
    std::string page;     // the page's base name ("Floods")
    std::string title;    // its title ("Floods")
    std::string section;  // the heading of the section ("Do this now")
    std::string anchor;   // the section's id, for opening the page there ("now")
    std::string sentence; // the best matching sentence, matched words between the markers
};

// Writes the full-text index of the pages (base name and text of each) to `file`, replacing it.
// Run at build time; the application only reads the result. Throws SQLite::Exception.
void writePageIndex(const std::vector<std::pair<std::string, PageText>>& pages,
                    const std::filesystem::path& file);

// The shipped index of the content pages, opened read-only.
class PageIndex {
public:
    // Throws SQLite::Exception when the file is missing or not an index.
    explicit PageIndex(const std::filesystem::path& file);

    // The sections that hold every typed word, best first, one hit per section, at most `limit`.
    [[nodiscard]] std::vector<PageHit> find(std::string_view typed, int limit);

private:
    SQLite::Database m_database;
};

} // namespace search
