# A target is made of folders: a new source file is picked up without editing any list.

set(HARENA_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/empty.cpp CONTENT "")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Version.h CONTENT
    "#pragma once\n\ninline constexpr const char* harenaVersion = \"@PROJECT_VERSION@\";\n")
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
link_libraries(fmt::fmt)

add_library(harena_pch OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp)
target_precompile_headers(harena_pch PRIVATE ${HARENA_PRECOMPILED})

function(harena_sources result)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCEPT;LINK" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
    foreach(folder ${ARG_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
    set(links ${ARG_LINK} PARENT_SCOPE)
endfunction()

# harena_library(<name> FOLDERS ... [EXCEPT ...] LINK ...) makes the static library harena_<name>.
function(harena_library name)
    harena_sources(sources ${ARGN})
    add_library(harena_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/generated/empty.cpp)
    target_link_libraries(harena_${name} PUBLIC ${links})
    target_precompile_headers(harena_${name} REUSE_FROM harena_pch)
endfunction()

# harena_program(<name> FOLDERS ... LINK ...) makes bin/<name>.
function(harena_program name)
    harena_sources(sources ${ARGN})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${links})
    target_precompile_headers(${name} REUSE_FROM harena_pch)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()
