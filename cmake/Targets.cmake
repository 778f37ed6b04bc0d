# What every target shares: the include root, the small header libraries and one precompiled header.
add_library(vidovaro_common INTERFACE)
target_include_directories(vidovaro_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vidovaro_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(vidovaro_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(vidovaro_precompiled PRIVATE vidovaro_common)
target_precompile_headers(vidovaro_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

# Gives `target` every source file beneath `folder`, except those that match the EXCLUDE pattern.
function(vidovaro_sources target folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC vidovaro_common)
    target_precompile_headers(${target} REUSE_FROM vidovaro_precompiled)
endfunction()

# The library vidovaro_<folder>, linked to the layers it USES.
function(vidovaro_layer folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "USES" ${ARGN})
    add_library(vidovaro_${folder} STATIC)
    vidovaro_sources(vidovaro_${folder} ${folder} EXCLUDE ${ARG_EXCLUDE})
    list(TRANSFORM ARG_USES PREPEND vidovaro_)
    target_link_libraries(vidovaro_${folder} PUBLIC ${ARG_USES})
endfunction()
