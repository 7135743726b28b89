# Checks and encodings for the website settings of the build. Included by the build and by
# the tests, which run the checks in script mode.

# Stops the configure step unless `address` is a bare host name: dot-separated labels of 1 to
# 63 letters, digits and hyphens, none starting or ending with a hyphen, 253 characters at
# most, the last label not all digits; or a dotted IPv4 address of four decimal numbers
# 0-255. Nothing else can reach the shell as a file name, and a resolver cannot read a
# number written another way (octal, hex, fewer parts) as a different host.
function(velkaro_check_site_address address)
    _velkaro_is_ipv4("${address}" ipv4)
    _velkaro_is_host_name("${address}" host)
    if(NOT ipv4 AND NOT host)
        message(FATAL_ERROR "SiteAddress \"${address}\" is not a bare host name: use "
                            "dot-separated labels of letters, digits and hyphens (the last "
                            "not all digits), or a dotted IPv4 address such as 192.0.2.1.")
    endif()
endfunction()

# Four decimal numbers 0-255 without leading zeros, which some resolvers read as octal.
function(_velkaro_is_ipv4 address out)
    set(number "(0|[1-9][0-9]?[0-9]?)")
    set(ok FALSE)
    if(address MATCHES "^${number}\\.${number}\\.${number}\\.${number}$")
        set(ok TRUE)
        foreach(part IN ITEMS "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}"
                              "${CMAKE_MATCH_4}")
            if(part GREATER 255)
                set(ok FALSE)
            endif()
        endforeach()
    endif()
    set(${out} ${ok} PARENT_SCOPE)
endfunction()

function(_velkaro_is_host_name address out)
    set(${out} FALSE PARENT_SCOPE)
    string(LENGTH "${address}" length)
    # Only these characters, so the address splits into a list at its dots; no empty label.
    if(length GREATER 253 OR NOT address MATCHES "^[A-Za-z0-9.-]+$"
       OR address MATCHES "(^|\\.)(\\.|$)")
        return()
    endif()
    string(REPLACE "." ";" labels "${address}")
    foreach(label IN LISTS labels)
        string(LENGTH "${label}" label_length)
        if(label_length GREATER 63 OR NOT label MATCHES "^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?$")
            return()
        endif()
    endforeach()
    # A last label of digits only makes a number, not a name: "2130706433", "0x7f.1".
    list(GET labels -1 last)
    if(last MATCHES "^[0-9]+$")
        return()
    endif()
    set(${out} TRUE PARENT_SCOPE)
endfunction()

# Sets `out` to a C++ string literal holding the UTF-8 bytes of `text`, every byte written
# as a \x escape, so that no character of the text can end the literal.
function(velkaro_string_literal out text)
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    set(${out} "\"${escaped}\"" PARENT_SCOPE)
endfunction()
