# cmake -DSOURCE=kelvo.css -DTARGET=out.css -DSIZE=<px> [-DCOLOURS=nightColours.css]
#       -P ResizeStylesheet.cmake
# Writes the stylesheet with another base type size; the size rule is the only difference. With
# COLOURS, that file's rules follow, changing the colours for the dark theme.
file(READ "${SOURCE}" sheet)
if(NOT sheet MATCHES "html { font-size: [0-9]+px; }")
  message(FATAL_ERROR "no base size rule found in ${SOURCE}")
endif()
string(REGEX REPLACE "html { font-size: [0-9]+px; }" "html { font-size: ${SIZE}px; }" resized "${sheet}")
if(COLOURS)
  file(READ "${COLOURS}" colours)
  string(APPEND resized "\n" "${colours}")
endif()
file(WRITE "${TARGET}" "${resized}")
