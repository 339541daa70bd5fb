find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)

# Only the include folders and libraries are taken: extra flags would not match the precompiled header.
function(find_system_library target module)
  pkg_check_modules(${target} REQUIRED ${module})
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${${target}_INCLUDE_DIRS})
  target_link_libraries(${target} INTERFACE ${${target}_LINK_LIBRARIES})
endfunction()

find_system_library(SdlLibrary sdl2)
find_system_library(EglLibrary egl)
find_system_library(GlesLibrary glesv2)
find_system_library(BulletLibrary bullet)
find_system_library(OpenAlLibrary openal)
find_system_library(FreetypeLibrary freetype2)
find_system_library(SqliteLibrary sqlite3)

set(platform_libraries SdlLibrary EglLibrary)
set(engine_libraries GlesLibrary BulletLibrary box2d::box2d OpenAlLibrary FreetypeLibrary SqliteLibrary)
