# Compiles the resource script with windres, reads the compiled resources back as text and
# checks the icon and every field of the version record.
# cmake -DWINDRES=... -DSCRIPT=velkaro.rc -DWORK_DIR=... -P check_resource_script.cmake
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${WINDRES}" -i "${SCRIPT}" -O res -o "${WORK_DIR}/velkaro.res"
                RESULT_VARIABLE _result ERROR_VARIABLE _errors)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "windres cannot compile ${SCRIPT}:\n${_errors}")
endif()
execute_process(COMMAND "${WINDRES}" -i "${WORK_DIR}/velkaro.res" -O rc
                        -o "${WORK_DIR}/decompiled.rc"
                RESULT_VARIABLE _result ERROR_VARIABLE _errors)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "windres cannot read back the compiled resources:\n${_errors}")
endif()
file(READ "${WORK_DIR}/decompiled.rc" _text)
string(REGEX REPLACE "[ \t\r\n]+" " " _text "${_text}")

set(_expected
    # One icon group holding one 16 x 16 image of 32 bits.
    "RT_GROUP_ICON \\*/ MOVEABLE DISCARDABLE BEGIN 0, 1, 1, /\\* Has 1 elements\\. \\*/"
    "\"\\\\020\\\\020\\\\000\\\\000\", 1, 32,"
    # Fixed part: versions, no flags, 32-bit Windows (0x4), an application (0x1).
    "VERSIONINFO FILEVERSION 1, 0, 0, 0 PRODUCTVERSION 1, 0, 0, 0 FILEFLAGSMASK 0x3f FILEOS 0x4 FILETYPE 0x1 BEGIN"
    "BLOCK \"StringFileInfo\" BEGIN BLOCK \"040904B0\" BEGIN"
    "VALUE \"ProductName\", \"Velkaro\" VALUE \"FileVersion\", \"1.00\" VALUE \"ProductVersion\", \"1.00\" VALUE \"InternalName\", \"Velkaro\" VALUE \"OriginalFilename\", \"Velkaro.exe\" END END"
    "BLOCK \"VarFileInfo\" BEGIN VALUE \"Translation\", 0x409, 1200 END")
foreach(_pattern IN LISTS _expected)
    if(NOT _text MATCHES "${_pattern}")
        message(FATAL_ERROR "The compiled resources lack: ${_pattern}\nThey read:\n${_text}")
    endif()
endforeach()
# No flags: windres writes FILEFLAGS only when some are set.
if(_text MATCHES "FILEFLAGS 0x[1-9a-f]")
    message(FATAL_ERROR "The version record sets file flags:\n${_text}")
endif()
message(STATUS "resource script compiles; icon and version record as expected")
