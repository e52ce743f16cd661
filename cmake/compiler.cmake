# Language level, warnings, sanitizers and the tools that keep the build fast.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs and libraries stand in bin/ and find the shipped data in ../data.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QD_DATA_DIR ${PROJECT_BINARY_DIR}/data)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -fno-semantic-interposition)
# Money must come out the same on every processor.
add_compile_options(-ffp-contract=off)

if(QD_SANITIZERS)
    add_compile_options(-fsanitize=${QD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QD_SANITIZERS})
endif()
if(QD_FUZZERS)
    # Coverage for the fuzzer in all code; only the fuzzing programs link its main. Clang warns of other things than the
    # compiler of the real builds, which keeps the code free of warnings.
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths every checkout shares one cache. Keep absolute paths out of compile definitions.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
