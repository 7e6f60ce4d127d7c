# Compiler warnings shared by every target of ours: the INTERFACE library ovri_warnings, linked at
# the end of the configure step into each target that compiles a file of this repository (the
# application, the libraries, the tools, the tests and the benchmarks), so that a target added
# later cannot be left out. Qt's own generated targets (the QML plugin, resources, the cache
# loader) are not ours and keep the toolchain's defaults.
option(OVRI_WARNINGS_AS_ERRORS "Make the warnings of ovri_warnings errors (CI turns this on)" OFF)

# Beyond -Wall -Wextra -Wpedantic, each of these caught something in this code or guards a
# mistake the compiler cannot otherwise see:
set(OVRI_WARNINGS_EXTRA
  # A local or a parameter that hides a member or an outer name: the wrong one gets assigned.
  -Wshadow
  # A class with virtual functions and a public non-virtual destructor leaks its derived part.
  -Wnon-virtual-dtor
  # A virtual function hidden by an overload of the same name in a derived class.
  -Woverloaded-virtual
  # Implicit narrowing (a qreal coordinate into an int loses the fraction without a cast).
  -Wconversion
  # A function with external linkage and no declaration: a helper of one file that belongs in
  # an anonymous namespace, where two test programs' helpers of one name cannot collide.
  -Wmissing-declarations
  # Copy-and-paste slips: the same condition twice in an if-else chain, or two equal branches.
  -Wduplicated-cond -Wduplicated-branches -Wlogical-op
  # printf-style formats that are not literals or do not match their arguments.
  -Wformat=2)
# Left out: -Wsign-conversion (every Qt index is a signed qsizetype and every standard one an
# unsigned size_t; the casts it asks for hide more than they show), -Wuseless-cast (a cast that
# is needed where int64_t is long long is "useless" where it is long) and -Wold-style-cast
# (Qt's macros expand to C casts).

add_library(ovri_warnings INTERFACE)
target_compile_options(ovri_warnings INTERFACE
  -Wall -Wextra -Wpedantic ${OVRI_WARNINGS_EXTRA}
  $<$<BOOL:${OVRI_WARNINGS_AS_ERRORS}>:-Werror>)

# The targets defined in `dir` and in every folder below it.
function(ovri_collect_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    ovri_collect_targets("${subdir}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Links ovri_warnings into every target with a source of this repository. Sources the build
# generates (the QML compiled to C++, the type registration) are Qt's code: they keep
# -Wall -Wextra -Wpedantic but not the extra warnings nor the errors.
function(ovri_apply_warnings)
  set(relaxed -Wno-error ${OVRI_WARNINGS_EXTRA})
  list(TRANSFORM relaxed REPLACE "^-W([^n])" "-Wno-\\1")
  list(TRANSFORM relaxed REPLACE "^-Wno-format=2$" "-Wno-format-nonliteral")
  ovri_collect_targets("${CMAKE_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(ours OFF)
    set(generated)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" in_build)
      cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${source}" in_sources)
      # Only what is compiled counts: Qt's own targets also list our .qml files.
      if(NOT source MATCHES "\\.(c|cc|cpp|cxx|mm)$")
        continue()
      elseif(in_build)
        list(APPEND generated "${source}")
      elseif(in_sources)
        set(ours ON)
      endif()
    endforeach()
    if(ours)
      target_link_libraries(${target} PRIVATE ovri_warnings)
    endif()
    # Also in Qt's own targets: they copy the compile options of the target they serve.
    if(generated)
      set_property(SOURCE ${generated} TARGET_DIRECTORY ${target}
                   APPEND PROPERTY COMPILE_OPTIONS ${relaxed})
    endif()
  endforeach()
endfunction()

# At the end of the top folder, once every target (and its generated sources) exists; deferred
# so that it runs however the top folder ends (the host-tools build returns early).
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL ovri_apply_warnings)
