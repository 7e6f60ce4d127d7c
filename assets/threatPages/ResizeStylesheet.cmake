# cmake -DSOURCE=kelvo.css -DTARGET=out.css -DSIZE=<px> -P ResizeStylesheet.cmake
# Writes the stylesheet with another base type size; the size rule is the only difference.
file(READ "${SOURCE}" sheet)
string(REGEX REPLACE "html { font-size: [0-9]+px; }" "html { font-size: ${SIZE}px; }" resized "${sheet}")
if(resized STREQUAL sheet)
  message(FATAL_ERROR "no base size rule found in ${SOURCE}")
endif()
file(WRITE "${TARGET}" "${resized}")
