# The game finds ../share/scrapline from its own path, so it runs from any prefix.
install(TARGETS scrapline DESTINATION bin)
install(DIRECTORY ${BAKED_ASSETS}/ DESTINATION share/scrapline PATTERN "*.stamp" EXCLUDE)
install(FILES ${BAKED_ASSETS}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME scrapline.png)

# Written while installing, since only then is the prefix known.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/scrapline.desktop.in\" \"${PROJECT_BINARY_DIR}/scrapline.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/scrapline.desktop DESTINATION share/applications)
