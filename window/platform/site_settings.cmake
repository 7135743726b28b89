# Checks and encodings for the website settings of the build. Included by the build and by
# the tests, which run the checks in script mode.

# Stops the configure step unless `address` is a bare host name: ASCII letters, digits,
# hyphens and dots, nothing else, so no scheme, path, port, blank or shell character can
# reach the shell through it.
function(velkaro_check_site_address address)
    if(NOT address MATCHES "^[A-Za-z0-9.-]+$")
        message(FATAL_ERROR "SiteAddress \"${address}\" is not a bare host name: "
                            "use only letters, digits, hyphens and dots.")
    endif()
endfunction()

# Sets `out` to a C++ string literal holding the UTF-8 bytes of `text`, every byte written
# as a \x escape, so that no character of the text can end the literal.
function(velkaro_string_literal out text)
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    set(${out} "\"${escaped}\"" PARENT_SCOPE)
endfunction()
