# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it:
#   bin/brimmora, share/brimmora/assets/, share/applications/brimmora.desktop,
#   share/icons/hicolor/scalable/apps/brimmora.svg
install(TARGETS brimmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${BRIMMORA_SOURCE_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brimmora/assets
    PATTERN "README.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/brimmora.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/brimmora.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brimmora)
set(CPACK_PACKAGE_VENDOR "Brimmora")
set(CPACK_PACKAGE_CONTACT "Brimmora developers <brimmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY brimmora)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The screen is a glass of drink whose surface stays level while you tilt the
phone (arrow keys or the mouse wheel on the desktop). Pour it out to drink it;
an empty glass pays coins, a shake refills it.")
# The shared libraries the executable links (SDL2 and its image, font and mixer libraries,
# fontconfig, SQLite, Box2D, the C++ runtime) are found by dpkg-shlibdeps; what it cannot see is
# named here: the font the texts are drawn in (found through fontconfig) and the GStreamer
# plugins the camera's pipelines are made of (videoconvert, videoscale, appsink and the test
# source from the base set, videoflip and the webcam source from the good set).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
if(BRIMMORA_GSTREAMER)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
endif()
include(CPack)
