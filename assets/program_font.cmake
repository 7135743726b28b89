# The program's font travels with it: the regular face of Liberation Sans is embedded into
# the program, and the schematics' text is rendered with it and its bold face. Both are
# taken from the installed fonts-liberation2 package at configure time (the files are
# never committed), so a machine without it fails here rather than cutting captions later.
#
# velkaro_find_program_font(<var> <style> <file name>): the path of one face, or an error.
function(velkaro_find_program_font var style file_name)
    find_file(${var} ${file_name}
        PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
        NO_DEFAULT_PATH)
    if(NOT ${var})
        # Elsewhere, ask fontconfig; an exact family and style, never a substitute.
        find_program(VELKARO_FC_LIST fc-list)
        if(VELKARO_FC_LIST)
            execute_process(
                COMMAND "${VELKARO_FC_LIST}" "Liberation Sans:style=${style}" file
                OUTPUT_VARIABLE _listed)
            if("${_listed}" MATCHES "(^|\n)([^\n]*/${file_name})")
                set(${var} "${CMAKE_MATCH_2}" CACHE FILEPATH "Liberation Sans ${style}" FORCE)
            endif()
        endif()
    endif()
    if(NOT ${var} OR NOT EXISTS "${${var}}")
        message(FATAL_ERROR "Liberation Sans ${style} (${file_name}) not found: install the "
                            "Debian package fonts-liberation2, or set ${var} to the file")
    endif()
endfunction()

velkaro_find_program_font(VELKARO_FONT_REGULAR Regular LiberationSans-Regular.ttf)
velkaro_find_program_font(VELKARO_FONT_BOLD Bold LiberationSans-Bold.ttf)
