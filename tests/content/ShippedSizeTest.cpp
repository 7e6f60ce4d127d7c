// The content the application ships stays small enough for a phone download.
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace content {
namespace {

TEST(ShippedContent, StaysUnderFiveMegabytes) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shippedContentFolder()))
        if (entry.is_regular_file())
            total += entry.file_size();
    EXPECT_GT(total, 0u);
    EXPECT_LT(total, 5u * 1024 * 1024) << total << " bytes";
}

} // namespace
} // namespace content
