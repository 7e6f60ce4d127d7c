#include "StoreTestSupport.h"

namespace storetest {
namespace {
} // namespace
} // namespace storetest
