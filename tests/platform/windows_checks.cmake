# Checks of the Windows build that need no Windows: the MinGW-w64 cross tools from Debian.
#   cmake -DCHECK=compile -DSOURCE_DIR=<root> -DWORK_DIR=<dir> -P windows_checks.cmake
#     compiles the Qt-free Windows sources with the project's warnings as errors and links
#     them with a small driver into a Windows program (never run here).
#   cmake -DCHECK=resource -DRC=<script> -DMANIFEST=<file> -DWORK_DIR=<dir> -P ...
#     compiles the resource script and finds the manifest in it: type 24, name 1,
#     language 1049, byte for byte the file.
# A missing tool is a failure, not a skip.

function(find_tool out name package)
    find_program(${out} NAMES ${name} NO_CACHE)
    if(NOT ${out})
        message(FATAL_ERROR "${name} not found: install ${package} (see scripts/packages.txt)")
    endif()
    set(${out} ${${out}} PARENT_SCOPE)
endfunction()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${rc}): ${command}\n${out}${err}")
    endif()
endfunction()

file(MAKE_DIRECTORY ${WORK_DIR})

if(CHECK STREQUAL "compile")
    find_tool(gxx x86_64-w64-mingw32-g++ g++-mingw-w64-x86-64)
    set(window ${SOURCE_DIR}/window)
    run(${gxx} -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
        -Werror -I${window}
        ${window}/platform/system_function.cpp
        ${window}/platform/shell_open.cpp
        ${window}/platform/shell_open_win.cpp
        ${window}/com_ctrls.cpp
        ${SOURCE_DIR}/tests/platform/windows_driver.cpp
        -o ${WORK_DIR}/windows_driver.exe)
    message(STATUS "compiled and linked ${WORK_DIR}/windows_driver.exe")

elseif(CHECK STREQUAL "resource")
    find_tool(windres x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64)
    get_filename_component(rc_dir ${RC} DIRECTORY)
    set(res ${WORK_DIR}/resources.res)
    run(${windres} --input-format=rc --output-format=res -I${rc_dir} -i ${RC} -o ${res})

    # A .res file is a row of entries, each a header and its data, aligned to 4 bytes (the
    # last one may end unpadded).
    # The header: data size, header size, type, name, data version, memory flags, language,
    # version, characteristics; type and name 0xFFFF and a 16-bit number when numbered.
    file(READ ${res} hex HEX)
    file(READ ${MANIFEST} manifest_hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR res_size "${hex_length} / 2")
    function(read_le out at bytes)
        math(EXPR from "${at} * 2")
        set(value "")
        foreach(k RANGE 1 ${bytes})
            string(SUBSTRING "${hex}" ${from} 2 byte)
            set(value "${byte}${value}")
            math(EXPR from "${from} + 2")
        endforeach()
        math(EXPR value "0x${value}")
        set(${out} ${value} PARENT_SCOPE)
    endfunction()

    set(at 0)
    set(manifests 0)
    math(EXPR last_header "${res_size} - 8")
    while(NOT at GREATER last_header)
        read_le(data_size ${at} 4)
        math(EXPR size_at "${at} + 4")
        read_le(header_size ${size_at} 4)
        math(EXPR ids_from "(${at} + 8) * 2")
        string(SUBSTRING "${hex}" ${ids_from} 8 type_id)
        if(type_id STREQUAL "ffff1800")
            math(EXPR manifests "${manifests} + 1")
            math(EXPR name_from "(${at} + 12) * 2")
            string(SUBSTRING "${hex}" ${name_from} 8 name_id)
            math(EXPR language_at "${at} + ${header_size} - 10")
            read_le(language ${language_at} 2)
            math(EXPR data_from "(${at} + ${header_size}) * 2")
            math(EXPR data_length "${data_size} * 2")
            string(SUBSTRING "${hex}" ${data_from} ${data_length} data)
            if(NOT name_id STREQUAL "ffff0100")
                message(FATAL_ERROR "the manifest resource is not named 1 (${name_id})")
            endif()
            if(NOT language EQUAL 1049)
                message(FATAL_ERROR "the manifest resource has language ${language}, not 1049")
            endif()
            if(NOT data STREQUAL manifest_hex)
                message(FATAL_ERROR "the manifest resource differs from ${MANIFEST}")
            endif()
        endif()
        math(EXPR at "(${at} + ${header_size} + ${data_size} + 3) / 4 * 4")
    endwhile()
    if(NOT manifests EQUAL 1)
        message(FATAL_ERROR "${manifests} manifest resources in ${RC}, not 1")
    endif()
    message(STATUS "${RC}: one manifest, type 24, name 1, language 1049, as ${MANIFEST}")

else()
    message(FATAL_ERROR "CHECK must be compile or resource")
endif()
