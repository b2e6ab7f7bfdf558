# cmake -DPROGRAM=path -DNAME=qd4715-sim -DSUMMARY="..." -DVERSION=1.0.0 -DDATE=2026-12-31
#       -DSEE_ALSO="a;b" -DOUT=qd4715-sim.1 -P ManPage.cmake
# Writes the manual page of a program from its own --help text, so the page and the
# program never disagree: NAME and SYNOPSIS from the summary and the "Usage:" line, the
# rest of the help as DESCRIPTION, kept as laid out. DATE is the page's date (the
# changelog's newest entry). qd4715-cli's page is made from its command table instead.
foreach(var PROGRAM NAME SUMMARY VERSION DATE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ManPage.cmake needs -D${var}=...")
  endif()
endforeach()

set(ENV{QT_QPA_PLATFORM} offscreen)
# In English, whatever language.set the build's folder holds.
execute_process(COMMAND ${PROGRAM} --lang en --help OUTPUT_VARIABLE help RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help failed (${rc}): ${err}")
endif()

# The usage line names the program as it was started (a build path): use its name.
string(REGEX REPLACE "^Usage: [^ \n]*${NAME}" "Usage: ${NAME}" help "${help}")
string(REGEX MATCH "^Usage: ${NAME}([^\n]*)" usage "${help}")
string(STRIP "${CMAKE_MATCH_1}" synopsis_args)
string(REGEX REPLACE "^Usage: [^\n]*\n+" "" body "${help}")
string(REGEX REPLACE "\n+$" "" body "${body}")

# roff: backslashes, minus signs, and lines that would read as requests.
function(roff_escape out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
roff_escape(body "${body}")
roff_escape(synopsis_args "${synopsis_args}")
roff_escape(summary "${SUMMARY}")
string(REPLACE "-" "\\-" name_roff "${NAME}")
string(TOUPPER "${NAME}" title)

set(see_also "")
foreach(other IN LISTS SEE_ALSO)
  string(REPLACE "-" "\\-" other "${other}")
  if(see_also)
    string(APPEND see_also ",\n")
  endif()
  string(APPEND see_also ".BR ${other} (1)")
endforeach()

set(page ".\\\" Generated from ${NAME} --help by ManPage.cmake; do not edit.\n")
string(APPEND page ".TH \"${title}\" 1 \"${DATE}\" \"qd4715 ${VERSION}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\n${name_roff} \\- ${summary}\n")
string(APPEND page ".SH SYNOPSIS\n.B ${name_roff}\n${synopsis_args}\n")
string(APPEND page ".SH DESCRIPTION\n.nf\n${body}\n.fi\n")
if(see_also)
  string(APPEND page ".SH SEE ALSO\n${see_also}\n")
endif()
file(WRITE "${OUT}" "${page}")
