cmake_minimum_required(VERSION 3.25)
# Makes the pseudo-translation: brings the template TEMPLATE up to date with the sources in
# SOURCE_DIR (LUPDATE) into TS_FILE, then gives every message a translation that is its text in
# brackets, about 30 % longer, so that a screen shows at once which texts are translated and
# whether its layout takes longer words.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DTEMPLATE=... -DTS_FILE=... -P PseudoTranslate.cmake
file(COPY_FILE "${TEMPLATE}" "${TS_FILE}")
execute_process(
  COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -source-language en
          -target-language en -recursive "${SOURCE_DIR}" -ts "${TS_FILE}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate could not bring ${TS_FILE} up to date")
endif()

file(READ "${TS_FILE}" ts)
string(REGEX REPLACE "<translation[^>]*/>" "" ts "${ts}")
string(REGEX REPLACE "<translation[^>]*>([^<]|<numerusform>[^<]*</numerusform>|<numerusform/>)*</translation>"
       "" ts "${ts}")

# The text in brackets, padded to about 1.3 times its length; long texts are padded with short
# words so that they still wrap.
function(pseudo text out)
  string(LENGTH "${text}" length)
  math(EXPR padding "(${length} * 3 + 9) / 10 - 2")
  set(pad "")
  if(length LESS 16)
    foreach(i RANGE 1 ${padding})
      if(padding GREATER 0)
        string(APPEND pad "~")
      endif()
    endforeach()
  else()
    math(EXPR words "(${padding} + 4) / 5")
    foreach(i RANGE 1 ${words})
      string(APPEND pad " ~~~~")
    endforeach()
  endif()
  set(${out} "[${text}${pad}]" PARENT_SCOPE)
endfunction()

set(result "")
while(TRUE)
  string(FIND "${ts}" "</source>" end)
  if(end EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${ts}" 0 ${end} head)
  string(FIND "${head}" "<source>" start REVERSE)
  math(EXPR start "${start} + 8")
  string(SUBSTRING "${head}" ${start} -1 text)
  string(FIND "${head}" "<message" message REVERSE)
  string(SUBSTRING "${head}" ${message} -1 opening)
  pseudo("${text}" translated)
  if(opening MATCHES "^<message numerus=\"yes\"")
    # English has two forms.
    set(translation "<translation><numerusform>${translated}</numerusform><numerusform>${translated}</numerusform></translation>")
  else()
    set(translation "<translation>${translated}</translation>")
  endif()
  math(EXPR cut "${end} + 9")
  string(SUBSTRING "${ts}" 0 ${cut} piece)
  string(APPEND result "${piece}\n        ${translation}")
  string(SUBSTRING "${ts}" ${cut} -1 ts)
endwhile()
string(APPEND result "${ts}")
file(WRITE "${TS_FILE}" "${result}")
