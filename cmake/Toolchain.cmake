# Compiler settings that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The base directory lets checkouts in different folders share one cache; without the sloppiness, nothing that uses a
# precompiled header is cached at all.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

add_library(common_settings INTERFACE)
target_include_directories(common_settings INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(common_settings INTERFACE GLM_FORCE_CTOR_INIT)
target_compile_options(common_settings INTERFACE
    -pthread -Wall -Wextra -Wpedantic -Woverloaded-virtual -Wnon-virtual-dtor -Werror
    -Wno-missing-field-initializers  # designated initialisers leave fields at their defaults on purpose
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)  # g++ 12 sees overlaps in std::string that are not there
target_link_libraries(common_settings INTERFACE fmt::fmt glm::glm -pthread)
