include(GoogleTest)

# The sources below the calling folder, less the entry points of its programs.
function(velgrin_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# velgrin_library(name [PUBLIC libs...] [PRIVATE libs...])
# The calling folder as a library, whose headers are included as "folder/header.hpp".
function(velgrin_library name)
    velgrin_sources(sources)
    add_library(${name} STATIC ${sources})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH parent)
    target_include_directories(${name} PUBLIC ${parent})
    target_link_libraries(${name} ${ARGN})
endfunction()

# velgrin_program(name libs...)
# The calling folder's main.cpp as a program.
function(velgrin_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# velgrin_tests(libs...)
# The calling folder as the test program test-<folder>, run from the project's root.
function(velgrin_tests)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    velgrin_sources(sources)
    add_executable(test-${folder} ${sources})
    target_include_directories(test-${folder} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test-${folder} PRIVATE ${ARGN} GTest::gmock_main)
    # Test bodies are mostly macros: optimising them costs more time than it saves.
    target_compile_options(test-${folder} PRIVATE -O0)
    gtest_discover_tests(test-${folder} TEST_PREFIX ${folder}. WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                         DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
endfunction()
