# Project-wide warnings for our own targets (not for third-party code). A pointer into a
# dead temporary is a crash waiting to happen, so GCC's check of it stops the build.
function(sb_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
        target_compile_options(${target} PRIVATE -Werror=dangling-pointer)
    endif()
endfunction()
