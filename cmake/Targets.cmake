set(common_headers
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
  <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp> <nlohmann/json.hpp>)

# A target whose only product is a precompiled header, for others to reuse.
function(add_precompiled_header name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "\n")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PUBLIC fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_precompiled_header(precompiled ${common_headers})
set(precompiled_header precompiled)

function(use_precompiled_header target)
  target_link_libraries(${target} PUBLIC fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM ${precompiled_header})
endfunction()

# Links `folder` into `parent` under its own name. The link is relative, so the project's folder can be moved.
function(link_folder folder parent)
  cmake_path(GET folder FILENAME name)
  cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${parent})
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${folder} ${parent}/${name} SYMBOLIC)
endfunction()

function(link_into_build folder)
  link_folder(${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR})
endfunction()

# Lets whoever links `target` include "<folder's name>/...", without showing them the folder's siblings.
function(expose_folder target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  link_folder(${folder} ${root})
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Folders named "browser" take the place of these files in the browser, and are left out everywhere else.
set(desktop_files CommandLine DesktopGame FolderLock OffscreenContext PrefsDatabase SdlInput Speaker SqliteStore Window)
if(EMSCRIPTEN)
  list(JOIN desktop_files | names)
  set(foreign_sources "/src/(platform|engine|app)/(.*/)?(${names})\\.cpp$")
else()
  set(foreign_sources "/browser/[^/]+$")
endif()

# A static library of every source below `folder`, except a program's Main.cpp.
function(add_folder_library target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SEES;USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$|${foreign_sources}")
  add_library(${target} STATIC ${sources})
  expose_folder(${target} ${folder})
  use_precompiled_header(${target})
  target_link_libraries(${target} PUBLIC ${arg_SEES} PRIVATE ${arg_USES})
endfunction()

function(add_layer name)
  add_folder_library(${name} ${PROJECT_SOURCE_DIR}/src/${name} ${ARGN})
endfunction()

function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND CMAKE_CXX_FLAGS_DEBUG MATCHES "sanitize=address")
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/LeakChecks.cpp)
  endif()
  use_precompiled_header(${name})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
  add_dependencies(${name} baked-art)
endfunction()
