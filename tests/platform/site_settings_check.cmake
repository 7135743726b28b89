# Runs the configure-time checks of the website settings against good and bad values.
#   cmake -DSITE_SETTINGS=<site_settings.cmake> -DSOURCE_DIR=<root> -DWORK_DIR=<dir>
#         -DGENERATOR=<generator> -P site_settings_check.cmake
# With -DCHECK_ADDRESS=<value> it checks that one value, the way the configure step does.

include(${SITE_SETTINGS})

if(DEFINED CHECK_ADDRESS)
    velkaro_check_site_address("${CHECK_ADDRESS}")
    return()
endif()

set(failures "")
set(rejection "is not a bare host name")

string(REPEAT "a" 63 label63)
string(REPEAT "a" 64 label64)
string(REPEAT "a" 300 label300)
# Four labels of 63 and three dots make 255 characters; the first 253 are the longest name.
string(REPEAT "${label63}." 3 three_labels)
string(SUBSTRING "${three_labels}${label63}" 0 253 name253)
set(name254 "${name253}b")

set(good velkaro.example.org localhost my-site.example.net 192.0.2.1 A-1.B-2 a x1 1x
    xn--80aswg.xn--p1ai 3com.example 0.0.0.0 255.255.255.255 10.0.0.1 example.1a
    "${label63}.example" "${name253}")
foreach(value IN LISTS good)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSITE_SETTINGS=${SITE_SETTINGS}
                            "-DCHECK_ADDRESS=${value}" -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        string(APPEND failures "rejected good address [${value}]: ${err}\n")
    endif()
endforeach()

set(bad
    ""
    "https://velkaro.example.org"
    "velkaro.example.org/path"
    "velkaro.example.org:8080"
    "velkaro example.org"
    " velkaro.example.org"
    "velkaro.example.org&calc"
    "velkaro.example.org|calc"
    "velkaro.example.org\"x"
    "velkaro.example.org\\x"
    "velkaro.example.org\nevil"
    "velkaro.example.org%20"
    "сайт.example.org"
    "user@velkaro.example.org"
    "-rf"
    "..."
    "."
    "a..b"
    ".example.org"
    "example.org."
    "-site.example.org"
    "site-.example.org"
    "site.example.org-"
    "my_site.example.org"
    "${label300}"
    "${label64}.example"
    "${name254}"
    "0x7f.1"
    "2130706433"
    "example.123"
    "127.1"
    "1.2.3"
    "1.2.3.4.5"
    "256.0.0.1"
    "1.2.3.999"
    "01.2.3.4"
    "0177.0.0.1")
foreach(value IN LISTS bad)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSITE_SETTINGS=${SITE_SETTINGS}
                            "-DCHECK_ADDRESS=${value}" -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(rc EQUAL 0 OR NOT err MATCHES "${rejection}")
        string(APPEND failures "accepted bad address [${value}] (exit ${rc}): ${err}\n")
    endif()
endforeach()

# The caption goes into a C++ literal byte by byte as \x escapes: nothing can end it early.
set(captions "Сайт программы:" "" "a\"b" "back\\slash" "two\nlines" "*/ #define x")
foreach(caption IN LISTS captions)
    velkaro_string_literal(literal "${caption}")
    string(LENGTH "${caption}" bytes)
    string(LENGTH "${literal}" length)
    math(EXPR expected "4 * ${bytes} + 2")
    if(NOT literal MATCHES "^\"(\\\\x[0-9a-f][0-9a-f])*\"$" OR NOT length EQUAL expected)
        string(APPEND failures "caption [${caption}] became ${literal}\n")
    endif()
endforeach()

# The real configure step refuses a bad address before it writes anything.
file(REMOVE_RECURSE ${WORK_DIR}/bad-site)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/bad-site -G "${GENERATOR}"
                        -DVELKARO_BUILD_TESTS=OFF "-DSiteAddress=velkaro.example.org/evil"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "${rejection}")
    string(APPEND failures "the configure step accepted a bad SiteAddress (exit ${rc}): ${err}\n")
endif()
file(REMOVE_RECURSE ${WORK_DIR}/bad-site)

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "site settings: every check passed")
