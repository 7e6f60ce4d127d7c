#include "store/PicturePaths.h"

#include "store/CheckmarkPictures.h"

#include <algorithm>

namespace store {

const std::vector<std::string_view>& ownPicturePaths() {
    static const std::vector<std::string_view> paths{
        kUserPhone,   kShippedPhone,         kUserStar, kShippedStar, kOpenShipped,
        kDoneShipped, kNotApplicableShipped, kOpenUser, kDoneUser,    kNotApplicableUser};
    return paths;
}

bool isOwnPicturePath(std::string_view path) {
    const std::vector<std::string_view>& paths = ownPicturePaths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

} // namespace store
