# Language, warnings, and what keeps builds quick: ccache, mold and precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Deprecations are off because Clang reports one inside libstdc++ 12, at every std::stable_sort.
set(PLIMSY_COMPILE_OPTIONS
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -Wno-deprecated-declarations -ffp-contract=off -fno-math-errno -DGLM_FORCE_CTOR_INIT)
add_compile_options(${PLIMSY_COMPILE_OPTIONS} -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=mold)

# Paths are made relative, so that all working copies share one cache.
find_program(CCACHE ccache REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})

# A precompiled header holds absolute paths, so it differs between working copies. ccache is told to hash a .sum file
# beside it instead, which holds the checksum of the preprocessed text.
function(plimsy_add_pch name)
    separate_arguments(flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS}")
    set(compile ${CMAKE_CXX_COMPILER} ${flags} ${PLIMSY_COMPILE_OPTIONS} ${ARGN} -std=c++20 -x c++-header
        ${PROJECT_SOURCE_DIR}/cmake/pch.h)
    set(pch ${PROJECT_BINARY_DIR}/${name}.pch)
    add_custom_command(OUTPUT ${pch} ${pch}.sum
        COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${pch}.d -o ${pch}
        COMMAND ${compile} -E -P | sha256sum > ${pch}.sum
        DEPFILE ${pch}.d
        COMMENT "Precompiling ${name}")
    add_custom_target(${name} DEPENDS ${pch})
endfunction()

plimsy_add_pch(common_pch)
plimsy_add_pch(test_pch -DPLIMSY_TEST_PCH -DGTEST_HAS_PTHREAD=1)

function(plimsy_use_pch target name)
    add_dependencies(${target} ${name})
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${PROJECT_BINARY_DIR}/${name}.pch")
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
endfunction()

# Sets `variable` to every source file below the given folders.
function(plimsy_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Lets the main function of a test or benchmark program include and call the registration of its top floor.
function(plimsy_set_top_floor target floor)
    set(header ${PROJECT_SOURCE_DIR}/src/${floor}/register.h)
    file(STRINGS ${header} lines REGEX "^(namespace|void) ")
    string(REGEX REPLACE "^namespace ([A-Za-z:]+) .*void ([A-Za-z]+).*" "\\1::\\2" register "${lines}")
    target_compile_definitions(${target} PRIVATE PLIMSY_TOP_FLOOR="${floor}/register.h" PLIMSY_REGISTER_FLOORS=${register})
endfunction()
