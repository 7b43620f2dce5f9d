# sb_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [LOCKS ...] [TIMEOUT s] [GUI])
# One executable per test file, registered with ctest. Every test runs isolated:
# the shared test main gives it its own HOME, XDG_* folders, TMPDIR and locale.
set(SB_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests)

# sb_test_environment(<test> [NAME=value ...])
# The environment every test runs in (the program folder, the source tree, an offscreen
# display unless it names another), for tests registered with add_test as well.
function(sb_test_environment name)
    set(display QT_QPA_PLATFORM=offscreen)
    foreach(item IN LISTS ARGN)
        if(item MATCHES "^QT_QPA_PLATFORM=")
            set(display "")
        endif()
    endforeach()
    set(environment ${SB_TEST_FOLDERS} ${display} ${ARGN})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
set(SB_TEST_FOLDERS "SB_PROGRAM_DIR=${SB_PROGRAM_DIR};SB_SOURCE_DIR=${CMAKE_SOURCE_DIR}")

# sb_add_e2e_test(<name> <script> ARTIFACTS <folder> [TIMEOUT s] [OPTIONS ...])
# A scenario run in a throw-away desktop session (scripts/desktop-session with OPTIONS),
# with the simulators and their fixtures; its screenshots land in e2e-artifacts/<folder>.
function(sb_add_e2e_test name script)
    cmake_parse_arguments(T "" "ARTIFACTS;TIMEOUT" "OPTIONS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 150)
    endif()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session ${T_OPTIONS}
                                  --timeout ${T_TIMEOUT} ${script})
    math(EXPR limit "${T_TIMEOUT} + 30")
    set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT ${limit})
    # The session's own display, not the offscreen one of the other tests.
    set(fixtures ${PROJECT_SOURCE_DIR}/tests/fixtures)
    set(environment ${SB_TEST_FOLDERS}
        SB_FEEDSIM=$<TARGET_FILE:feedsim> SB_FIXTURES=${fixtures}/feed
        SB_NWSSIM=$<TARGET_FILE:nwssim> SB_NWS_FIXTURES=${fixtures}/nws
        E2E_ARTIFACTS=${CMAKE_BINARY_DIR}/e2e-artifacts/${T_ARTIFACTS})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
function(sb_add_test name)
    cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LIBS;LABELS;LOCKS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    sb_warnings(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SB_TEST_BIN_DIR})
    if(T_GUI)
        target_link_libraries(${name} PRIVATE sbtestmain_gui)
    else()
        target_link_libraries(${name} PRIVATE sbtestmain)
    endif()
    target_link_libraries(${name} PRIVATE ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
    sb_test_environment(${name})
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
    if(T_LOCKS)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${T_LOCKS}")
    endif()
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt, so a new test folder is
# built without editing a list. A folder holding C++ files but no CMakeLists.txt stops the
# configure step rather than being skipped.
function(sb_add_test_folders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${child})
        if(NOT IS_DIRECTORY ${folder})
            continue()
        endif()
        if(EXISTS ${folder}/CMakeLists.txt)
            add_subdirectory(${child})
        else()
            file(GLOB_RECURSE sources ${folder}/*.cpp)
            if(sources)
                message(FATAL_ERROR "Test folder ${folder} has C++ files but no CMakeLists.txt")
            endif()
        endif()
    endforeach()
endfunction()
