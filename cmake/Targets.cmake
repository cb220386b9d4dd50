# How folders become targets. A folder's CMakeLists.txt is usually one call of a function below; its sources are the
# .cpp files in it and in those sub-folders that have no CMakeLists.txt of their own.

add_library(precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PRIVATE common_settings)
target_precompile_headers(precompiled PRIVATE <cmake/Precompiled.h>)

function(list_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(nested IN LISTS lists)
        cmake_path(GET nested PARENT_PATH folder)
        file(GLOB_RECURSE foreign ${folder}/*.cpp)
        list(REMOVE_ITEM sources ${foreign} "")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# "engine/render" becomes "engine_render".
function(name_after_folder result)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${name})
    set(${result} ${name} PARENT_SCOPE)
endfunction()

# Enters every sub-folder that has a CMakeLists.txt.
function(add_folders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(nested IN LISTS lists)
        cmake_path(GET nested PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(add_folder_library name)
    list_folder_sources(sources)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PRIVATE common_settings ${ARGN})
        target_precompile_headers(${name} REUSE_FROM precompiled)
        target_link_libraries(${LAYER} INTERFACE ${name})
    endif()
endfunction()

# add_layer([lower layer]): one target, named after this folder, that links all of its modules and the layers below.
function(add_layer)
    name_after_folder(LAYER)
    add_library(${LAYER} INTERFACE)
    add_folder_library(${LAYER}_root)
    add_dependencies(${LAYER} generated_assets)
    add_folders()
    target_link_libraries(${LAYER} INTERFACE common_settings ${ARGN})
endfunction()

# add_module([outside libraries...]): this folder's library. The outside libraries stay private to it.
function(add_module)
    name_after_folder(name)
    add_folder_library(${name} ${ARGN})
    add_folders()
endfunction()

# add_program(name SOURCES files... LINKS targets...): an executable in bin/.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE common_settings ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
