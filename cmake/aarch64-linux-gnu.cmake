# Cross build for 64-bit ARM Linux (phones such as the PinePhone and the Librem 5) on an amd64
# Debian whose arm64 packages are installed beside the amd64 ones (dpkg --add-architecture).
# Qt's code generators come from the amd64 Qt; the build-time programs are imported from a
# build of tools/ for this machine (OVRI_HOST_TOOLS_DIR); the tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The root's own pkg-config, told to read only the arm64 packages' .pc files (libsodium).
set(PKG_CONFIG_EXECUTABLE /usr/bin/pkg-config CACHE FILEPATH "")
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")

set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
find_program(OVRI_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${OVRI_QEMU_AARCH64}")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
