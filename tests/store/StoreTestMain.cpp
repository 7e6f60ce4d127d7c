// Runs the store tests in a mount namespace of their own when the system allows it, so that
// fault tests can mount a small or read-only file system without touching the machine's.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>

namespace storetest {
bool gPrivateMountNamespace = false;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Before any thread exists: unshare refuses a mount namespace to a threaded process.
    storetest::gPrivateMountNamespace =
        ::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return RUN_ALL_TESTS();
}
