# Hardening shared by every target of ours: included once at the top, before any target, so that
# the libraries, the application, the tools and the tests are all built the same way.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

# Position-independent executables, so that the loader can place them anywhere.
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# A canary in every function that keeps an array or takes an address of a local.
add_compile_options(-fstack-protector-strong)
# A format string that is not a literal is an error: it could print or write memory.
add_compile_options(-Wformat -Werror=format-security)
# Bounds-checked variants of the C library's string and memory calls; they need the optimiser,
# so a Debug tree (the sanitizer run) goes without.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
# Control-flow protection (indirect branch tracking and shadow stack) where the compiler has it.
check_cxx_compiler_flag(-fcf-protection OVRI_HAS_CF_PROTECTION)
if(OVRI_HAS_CF_PROTECTION)
  add_compile_options(-fcf-protection)
endif()
# The relocation table is read-only once the program runs: full RELRO, symbols bound at start.
add_link_options(-Wl,-z,relro,-z,now)
