# The libraries of Libraries.cmake for the browser: compiled here, from the sources that scripts/web.sh has fetched.
set(sources $ENV{ISLEHOLD_LIBRARY_SOURCES} CACHE PATH "Holds the sources of bullet, box2d and freetype")
if(NOT EXISTS ${sources}/bullet)
  message(FATAL_ERROR "The libraries' sources are missing. Run ./play --web")
endif()

function(add_source_library target include_folder)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} SYSTEM PUBLIC ${include_folder})
  target_compile_options(${target} PRIVATE -w)
endfunction()

# Of the system's headers only these may be seen: the rest are another C library's.
set(system_headers ${PROJECT_BINARY_DIR}/include/system)
file(MAKE_DIRECTORY ${system_headers})
foreach(library fmt glm nlohmann stb)
  file(CREATE_LINK /usr/include/${library} ${system_headers}/${library} SYMBOLIC)
endforeach()
add_library(fmt INTERFACE)
add_library(fmt::fmt ALIAS fmt)
target_include_directories(fmt SYSTEM INTERFACE ${system_headers})
target_compile_definitions(fmt INTERFACE FMT_HEADER_ONLY)

file(GLOB bullet ${sources}/bullet/src/bt*All.cpp)
add_source_library(BulletLibrary ${sources}/bullet/src ${bullet})

file(GLOB_RECURSE box2d ${sources}/box2d/src/*.cpp)
add_source_library(Box2dLibrary ${sources}/box2d/include ${box2d})
target_include_directories(Box2dLibrary PRIVATE ${sources}/box2d/src)

# Only what reads the outlines of a TrueType font.
set(freetype base/ftbase.c base/ftdebug.c base/ftinit.c base/ftmm.c base/ftsystem.c base/ftbitmap.c gzip/ftgzip.c
             psnames/psnames.c sfnt/sfnt.c truetype/truetype.c)
list(TRANSFORM freetype PREPEND ${sources}/freetype/src/)
add_source_library(FreetypeLibrary ${sources}/freetype/include ${freetype})
file(CONFIGURE OUTPUT freetype/modules.h CONTENT [[
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
]])
target_include_directories(FreetypeLibrary PRIVATE ${PROJECT_BINARY_DIR}/freetype)
target_compile_definitions(FreetypeLibrary PRIVATE FT2_BUILD_LIBRARY FT_CONFIG_MODULES_H=<modules.h>)

set(engine_libraries BulletLibrary Box2dLibrary FreetypeLibrary)
