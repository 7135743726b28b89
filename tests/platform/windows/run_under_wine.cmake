# Runs the Windows test programs under Debian's Wine, in a Wine prefix of the tests' own.
#   cmake -DMODE=prefix -DPREFIX=<dir> -P run_under_wine.cmake
#     makes a fresh prefix (once, before the cases).
#   cmake -DMODE=case -DPREFIX=<dir> -DWORK_DIR=<dir> -DPROGRAM=<exe> -DCASE=<name>
#         [-DEXPECT_OPEN=<address>] -P run_under_wine.cmake
#     runs one case of a program. A fake xdg-open, first on PATH, records what the shell
#     hands the desktop, so nothing opens a browser; with EXPECT_OPEN the case passes only
#     when exactly that address was handed on, once.
#   cmake -DMODE=stop -DPREFIX=<dir> -P run_under_wine.cmake
#     stops the prefix's wineserver, so that nothing outlives the tests.
# A missing Wine is a failure, not a skip.

# Debian puts the 64-bit loader and the server outside PATH.
set(_wine_folders /usr/lib/wine /usr/lib64/wine /usr/bin)
find_program(WINE NAMES wine64 wine PATHS ${_wine_folders} NO_DEFAULT_PATH NO_CACHE)
find_program(WINESERVER NAMES wineserver64 wineserver PATHS ${_wine_folders} NO_DEFAULT_PATH
             NO_CACHE)
if(NOT WINE OR NOT WINESERVER)
    message(FATAL_ERROR "wine64 not found in ${_wine_folders}: install wine64 "
                        "(see scripts/packages.txt)")
endif()

set(ENV{WINEPREFIX} "${PREFIX}")
set(ENV{WINEDEBUG} "-all")
# No Mono or Gecko: nothing here needs them, and their absence must not open a prompt. No
# menu builder: the tests leave the user's desktop menus and file associations alone.
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=;winemenubuilder.exe=d")
# Console programs only: no window, no dialog, whatever display the caller has.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

if(MODE STREQUAL "prefix")
    execute_process(COMMAND ${WINESERVER} -k OUTPUT_QUIET ERROR_QUIET)
    file(REMOVE_RECURSE "${PREFIX}")
    execute_process(COMMAND ${WINE} wineboot --init TIMEOUT 240
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT EXISTS "${PREFIX}/system.reg")
        message(FATAL_ERROR "wineboot could not make ${PREFIX} (${rc}):\n${out}${err}")
    endif()
    message(STATUS "Wine prefix ready: ${PREFIX}")

elseif(MODE STREQUAL "case")
    # The fake desktop: it writes its arguments as one line.
    set(fake_bin "${WORK_DIR}/bin")
    set(record "${WORK_DIR}/xdg-open.txt")
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${fake_bin}")
    file(WRITE "${fake_bin}/xdg-open" "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '${record}'\n")
    file(CHMOD "${fake_bin}/xdg-open" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(ENV{PATH} "${fake_bin}:$ENV{PATH}")

    execute_process(COMMAND ${WINE} ${PROGRAM} ${CASE} TIMEOUT 90
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message("${out}${err}")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${CASE} failed under Wine (${rc})")
    endif()

    if(DEFINED EXPECT_OPEN)
        # The shell starts the desktop's opener on its own and does not wait for it.
        foreach(attempt RANGE 600)
            if(EXISTS "${record}")
                break()
            endif()
            execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
        endforeach()
        if(NOT EXISTS "${record}")
            message(FATAL_ERROR "the shell handed nothing to xdg-open within 60 s")
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.5)  # a second request, if any
        file(READ "${record}" opened)
        # Wine's opener writes the address in its normal form, with a "/" for the empty path.
        if(NOT (opened STREQUAL "${EXPECT_OPEN}\n" OR opened STREQUAL "${EXPECT_OPEN}/\n"))
            message(FATAL_ERROR "xdg-open got [${opened}]: not one request for ${EXPECT_OPEN}")
        endif()
        string(STRIP "${opened}" opened)
        message(STATUS "xdg-open got ${opened}")
    endif()

elseif(MODE STREQUAL "stop")
    execute_process(COMMAND ${WINESERVER} -k OUTPUT_QUIET ERROR_QUIET)

else()
    message(FATAL_ERROR "MODE must be prefix, case or stop")
endif()
