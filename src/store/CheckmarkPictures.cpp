#include "store/CheckmarkPictures.h"

namespace store {

bool isShippedCheckmark(std::string_view picture) {
    return picture == kOpenShipped || picture == kDoneShipped || picture == kNotApplicableShipped;
}

bool isUserCheckmark(std::string_view picture) {
    return picture == kOpenUser || picture == kDoneUser || picture == kNotApplicableUser;
}

} // namespace store
