#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace content {

// The shipped content folder in the source tree.
[[nodiscard]] inline std::filesystem::path contentFolder() {
    return std::filesystem::path(OVRI_SOURCE_DIR) / "assets" / "threatPages";
}

// The content folder as the build ships it (pages copied, stylesheets written).
[[nodiscard]] inline std::filesystem::path shippedContentFolder() {
    return std::filesystem::path(OVRI_APP_DIR) / "assets" / "threatPages";
}

// The whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace content
