# The game as a WebAssembly module with its data inside, and the folder of static files around it.
add_subdirectory(tools/bake)
add_program(islehold src/app/browser/Main.cpp LINKS app)
set_target_properties(islehold PROPERTIES SUFFIX .js)

set(baked ${PROJECT_BINARY_DIR}/baked)
target_link_options(islehold PRIVATE
  -lembind --no-entry -sENVIRONMENT=web -sEXPORT_ES6 -sMODULARIZE -sDYNAMIC_EXECUTION=0
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB -sSTACK_SIZE=1MB
  "SHELL:--embed-file \"${PROJECT_SOURCE_DIR}/assets@/assets\""
  "SHELL:--embed-file \"${PROJECT_SOURCE_DIR}/config@/config\""
  "SHELL:--embed-file \"${baked}@/baked\""
  "SHELL:--exclude-file *.svg"
  "SHELL:--exclude-file */page-*.png"
  "SHELL:--exclude-file */window-icon.png"
  "SHELL:--exclude-file */NOTICES.txt")
file(GLOB_RECURSE data CONFIGURE_DEPENDS assets/* config/*)
# The list is an input too, so that a removed file is noticed.
file(CONFIGURE OUTPUT data.txt CONTENT "${data}")
set_property(TARGET islehold PROPERTY LINK_DEPENDS ${data} ${PROJECT_BINARY_DIR}/data.txt ${baked}/atlas.json)

add_custom_target(site ALL
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/web/assemble.mjs
          ${PROJECT_SOURCE_DIR}/src/app/browser/page ${PROJECT_BINARY_DIR} ${sources} ${EMSCRIPTEN_ROOT_PATH}
          ${PROJECT_SOURCE_DIR}/build/web
  DEPENDS islehold
  COMMENT "Assembling build/web")
