# The release program's start-up code laid out together. A start runs about a third of the
# program's code, spread over the whole of it, and the kernel maps a file's pages 64 KiB at a time
# around each page read: a start mapped nearly all of the program's code. Built with a section per
# function, the functions a start runs are linked first, one after the other, into a code section
# of their own ahead of the rest (cmake/start_up_order.ld, written by
# bench/startup/start_up_order). The script only adds to the linker's own layout: the segments,
# position independence and read-only relocations stay as they were.
# Nothing in the link tells when the list has gone stale: after each link the build says how much
# of the list still names functions of the program, and warns below YV_START_UP_ORDER_THRESHOLD
# percent (cmake/check_start_up_order.sh).
# Turned off, the link writes its map beside each such program instead (PROGRAM.map), from which
# bench/startup/start_up_order reads the section of each function that a start ran.
option(YV_ORDER_START_UP_CODE "In a Release build, lay the start-up's code out together" ON)
set(YV_START_UP_ORDER ${PROJECT_SOURCE_DIR}/cmake/start_up_order.ld)
set(YV_START_UP_ORDER_THRESHOLD 90 CACHE STRING
    "The share of the start-up code list (percent) below which a release link warns that it is stale")
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(yv_options INTERFACE -ffunction-sections)
endif()

function(yv_order_start_up_code target)
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        return()
    endif()
    if(YV_ORDER_START_UP_CODE)
        target_link_options(${target} PRIVATE "LINKER:-T,${YV_START_UP_ORDER}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${YV_START_UP_ORDER})
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/check_start_up_order.sh ${CMAKE_NM} $<TARGET_FILE:${target}>
                    ${YV_START_UP_ORDER} ${YV_START_UP_ORDER_THRESHOLD}
            VERBATIM)
    else()
        target_link_options(${target} PRIVATE "LINKER:-Map=$<TARGET_FILE:${target}>.map")
    endif()
endfunction()
