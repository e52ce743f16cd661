# Every source folder is one object library, made of all the .cpp files below it.

function(qd_glob_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds each folder below the current one that has a CMakeLists.txt.
function(qd_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(qd_object_library name)
    qd_glob_sources(sources)
    add_library(${name} OBJECT ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# qd_platform_folder(<name> [<third-party library>...]): a part of the shared library `platform`.
function(qd_platform_folder name)
    qd_object_library(platform_${name})
    target_link_libraries(platform_${name} PRIVATE ${ARGN})
    target_link_libraries(platform PRIVATE platform_${name})
endfunction()

# qd_plugin_folder(<name>): a part of the plug-in. Nothing refers to the load-time registrations, so the objects are
# linked directly, never through an archive that would drop them.
function(qd_plugin_folder name)
    qd_object_library(plugin_${name})
    set_target_properties(plugin_${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_libraries(plugin PRIVATE plugin_${name})
    target_link_libraries(plugin_objects INTERFACE $<TARGET_OBJECTS:plugin_${name}>)
    add_dependencies(plugin_objects plugin_${name})
endfunction()

# qd_test_folder(<name> [<library>...]): the program test_<name>, made of all the .cpp files below the folder.
function(qd_test_folder name)
    qd_glob_sources(sources)
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE test_support ${ARGN})
    # Optimising the tests' own code costs more to build than it saves to run.
    target_compile_options(test_${name} PRIVATE $<$<CONFIG:Release>:-O0>)
    add_dependencies(test_${name} shipped_data)
    set(environment)
    if(QD_SANITIZERS MATCHES "thread")
        set(environment ENVIRONMENT TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan_suppressions.txt)
    endif()
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 300 ${environment})
endfunction()
