# The target `assets` fills build/<preset>/assets: plain data is copied here, and the bakers in tools/ add theirs.
set(SOURCE_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets)

file(GLOB_RECURSE plain_assets CONFIGURE_DEPENDS RELATIVE ${SOURCE_ASSETS} ${SOURCE_ASSETS}/*.json)
list(FILTER plain_assets EXCLUDE REGEX "^(art|audio)/")
foreach(asset IN LISTS plain_assets)
  add_custom_command(
    OUTPUT ${BAKED_ASSETS}/${asset}
    COMMAND ${CMAKE_COMMAND} -E copy ${SOURCE_ASSETS}/${asset} ${BAKED_ASSETS}/${asset}
    DEPENDS ${SOURCE_ASSETS}/${asset}
    COMMENT "Copying ${asset}")
  list(APPEND copied_assets ${BAKED_ASSETS}/${asset})
endforeach()
add_custom_target(assets ALL DEPENDS ${copied_assets})
