#pragma once

#include <filesystem>
#include <string_view>

namespace protect {

// A name for an intermediate file in a folder private to the application (the plain copy that
// is protected, the contents of a protected file before they are loaded): the file is removed
// when this object goes, and the folder with it once it is empty.
class ScratchFile {
public:
    // A new, unused name in `folder`, ending in `suffix`; the folder is made (mode 0700) if
    // missing. ProtectError (Io) when it cannot be made. The file itself is not created.
    ScratchFile(const std::filesystem::path& folder, std::string_view suffix);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return m_path; }

private:
    std::filesystem::path m_path;
};

// Removes a scratch folder and what an operation that was killed part way left in it. Never
// throws.
void removeScratchFolder(const std::filesystem::path& folder) noexcept;

} // namespace protect
