# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it:
#   games/brimmora, share/brimmora/assets/, share/applications/org.brimmora.brimmora.desktop,
#   share/metainfo/org.brimmora.brimmora.metainfo.xml, share/icons/hicolor/*/apps/brimmora.*,
#   share/man/man6/brimmora.6.gz, share/doc/brimmora/{copyright,changelog.gz}
install(TARGETS brimmora RUNTIME DESTINATION ${BRIMMORA_INSTALL_BINDIR})
install(DIRECTORY ${BRIMMORA_SOURCE_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brimmora/assets
    PATTERN "README.md" EXCLUDE)
set(app_id org.brimmora.brimmora)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${app_id}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${app_id}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon is the window's own (an asset), in every size the desktop's theme asks for.
install(FILES ${BRIMMORA_SOURCE_ASSETS}/sprites/app_icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME brimmora.svg)
if(BRIMMORA_TOOLS)
    set(icons ${CMAKE_BINARY_DIR}/icons)
    add_custom_command(OUTPUT ${icons}/512x512/apps/brimmora.png
        COMMAND web_icons --hicolor ${BRIMMORA_SOURCE_ASSETS}/sprites/app_icon.svg ${icons}
        DEPENDS web_icons ${BRIMMORA_SOURCE_ASSETS}/sprites/app_icon.svg
        COMMENT "Rendering the desktop icons")
    add_custom_target(brimmora_icons ALL DEPENDS ${icons}/512x512/apps/brimmora.png)
    install(DIRECTORY ${icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()

# The man page is the executable's --help, made at build time so that it never drifts from it.
# Its date is the release's (packaging/changelog's, 2027-01-03), so every build writes the same page.
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(HELP2MAN AND GZIP)
    set(man ${CMAKE_BINARY_DIR}/brimmora.6)
    add_custom_command(OUTPUT ${man}.gz
        COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1798934400 ${HELP2MAN} --section 6
            --no-info --no-discard-stderr
            --name "tilt the glass to drink, shake it to refill" --output ${man} $<TARGET_FILE:brimmora>
        COMMAND ${GZIP} -9nf ${man}
        DEPENDS brimmora
        COMMENT "Writing the man page brimmora.6")
    add_custom_target(brimmora_man ALL DEPENDS ${man}.gz)
    install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
    message(STATUS "No help2man: the install has no man page (tools/install-deps.sh test installs it)")
endif()

set(doc ${CMAKE_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${doc})
add_custom_command(OUTPUT ${doc}/changelog.gz
    COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${doc}/changelog.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
add_custom_target(brimmora_changelog ALL DEPENDS ${doc}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${doc}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brimmora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brimmora)
set(CPACK_PACKAGE_VENDOR "Brimmora")
set(CPACK_PACKAGE_CONTACT "Brimmora developers <developers@brimmora.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual drink simulation: tilt the glass to drink, shake to refill")
set(CPACK_PACKAGE_INSTALL_DIRECTORY brimmora)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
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
