set(WALLFLOWER_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to every source file below the given folders, so that a new file needs no change to the build.
function(wallflower_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer of the game. Its objects are always linked whole: components register themselves, and only content names them.
function(wallflower_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;PRIVATE_USES")
    wallflower_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${name} INTERFACE GLM_FORCE_CTOR_INIT)
    target_link_libraries(${name} INTERFACE ${arg_USES})
    if(NOT sources)
        return()
    endif()

    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${name}_objects PRIVATE GLM_FORCE_CTOR_INIT)
    target_link_libraries(${name}_objects PRIVATE ${arg_USES} ${arg_PRIVATE_USES})
    target_precompile_headers(${name}_objects PRIVATE ${WALLFLOWER_PRECOMPILED_HEADERS})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    foreach(library IN LISTS arg_PRIVATE_USES)
        target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
endfunction()
