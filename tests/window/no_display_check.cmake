# Starts the real program where no display opens: it must print one line naming the display
# and exit with status 1, not abort with Qt's advice to reinstall.
#   cmake -DPROGRAM=<velkaro> -P no_display_check.cmake

set(failures "")

# Each case: the environment changes (as for cmake -E env), Qt's own options on the command
# line, then the line expected.
set(case_1 --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
set(line_1 "Velkaro: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set.")
set(case_2 --unset=WAYLAND_DISPLAY DISPLAY=:nonexistent QT_QPA_PLATFORM=xcb)
set(line_2 "Velkaro: cannot open the X display \":nonexistent\".")
set(case_3 --unset=WAYLAND_DISPLAY DISPLAY=:nonexistent QT_QPA_PLATFORM=no-such-platform)
set(line_3 "Velkaro: cannot open a display through the Qt platform \"no-such-platform\".")
set(case_4 --unset=WAYLAND_DISPLAY --unset=DISPLAY --unset=QT_QPA_PLATFORM)
set(options_4 -platform xcb -display :nonexistent)
set(line_4 "Velkaro: cannot open the X display \":nonexistent\".")

foreach(index RANGE 1 4)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${case_${index}} ${PROGRAM} ${options_${index}}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT rc EQUAL 1 OR NOT err STREQUAL "${line_${index}}\n" OR NOT out STREQUAL "")
        string(APPEND failures "[${case_${index}}]: exit ${rc}, stderr [${err}], stdout [${out}]\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "no display: one line and status 1 in every case")
