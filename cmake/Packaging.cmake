# Installing like a desktop game: the program in games/, the content with its manifest in
# share/games/storyframes, a menu entry with icons, AppStream metainfo and the manual page.
# `cpack` in a build folder turns that into a Debian package (packaging/test_package.sh checks it).
set(SF_APP_ID com.kestrova.storyframes)
set(SF_INSTALL_BINDIR games)
set(SF_INSTALL_DATADIR share/games/storyframes)
# The program finds the installed content from its own folder, so a package unpacked anywhere works.
file(RELATIVE_PATH SF_INSTALLED_ASSETS_FROM_BIN /prefix/${SF_INSTALL_BINDIR} /prefix/${SF_INSTALL_DATADIR})
target_compile_definitions(storyframes PRIVATE SF_INSTALLED_ASSETS="${SF_INSTALLED_ASSETS_FROM_BIN}")

set(SF_PACKAGE_MAINTAINER "Kestrova <support@kestrova.games>" CACHE STRING "The Debian package's maintainer")
set(SF_HOMEPAGE "https://www.facebook.com/kestrova.games" CACHE STRING "The game's page in the package and metainfo")
# Software centres load the screenshots from the web: docs/<name>.png published under this address.
set(SF_SCREENSHOTS_URL "https://kestrova.games/storyframes/screenshots" CACHE STRING
    "Where docs/gameplay.png, docs/level-selection.png and docs/shop.png are published")

set(SF_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${SF_PACKAGING_OUT})

# The icon is the first level's finished picture; the menu sizes are drawn from it at build time.
set(SF_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/art/level1/finish512.svg)
set(SF_ICON_SIZES 48 64 128 256 512)
set(SF_PACKAGING_FILES)
find_program(SF_RSVG_CONVERT rsvg-convert)
if(SF_RSVG_CONVERT)
  foreach(size ${SF_ICON_SIZES})
    set(png ${SF_PACKAGING_OUT}/icon-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${SF_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${SF_ICON_SVG}
      DEPENDS ${SF_ICON_SVG} COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND SF_PACKAGING_FILES ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${SF_APP_ID}.png)
  endforeach()
else()
  message(WARNING "rsvg-convert (Debian's librsvg2-bin) is missing: the install has no PNG icons. "
                  "tools/setup.sh installs it.")
endif()

set(SF_MANPAGE ${SF_PACKAGING_OUT}/storyframes.6.gz)
add_custom_command(OUTPUT ${SF_MANPAGE}
  COMMAND ${SF_PYTHON3} -B ${CMAKE_SOURCE_DIR}/tools/make_manpage.py ${CMAKE_SOURCE_DIR}/README.md
          ${PROJECT_VERSION} ${SF_MANPAGE}
  DEPENDS ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/tools/make_manpage.py
  COMMENT "Writing the manual page")
list(APPEND SF_PACKAGING_FILES ${SF_MANPAGE})

# Dated at configure time (SOURCE_DATE_EPOCH, when set, fixes the date for a reproducible build).
string(TIMESTAMP SF_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP SF_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${SF_APP_ID}.metainfo.xml.in
               ${SF_PACKAGING_OUT}/${SF_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${SF_PACKAGING_OUT}/changelog @ONLY)
find_program(SF_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${SF_PACKAGING_OUT}/changelog.gz
  COMMAND ${SF_GZIP} -9nc ${SF_PACKAGING_OUT}/changelog > ${SF_PACKAGING_OUT}/changelog.gz
  DEPENDS ${SF_PACKAGING_OUT}/changelog COMMENT "Compressing the package's changelog")
list(APPEND SF_PACKAGING_FILES ${SF_PACKAGING_OUT}/changelog.gz)

install(TARGETS storyframes DESTINATION ${SF_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${SF_INSTALL_DATADIR})
install(FILES ${SF_ASSETS_MANIFEST} DESTINATION ${SF_INSTALL_DATADIR})
install(FILES packaging/${SF_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${SF_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps RENAME ${SF_APP_ID}.svg)
install(FILES ${SF_PACKAGING_OUT}/${SF_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${SF_MANPAGE} DESTINATION share/man/man6)
install(FILES packaging/copyright ${SF_PACKAGING_OUT}/changelog.gz DESTINATION share/doc/storyframes)
add_custom_target(packaging_files ALL DEPENDS ${SF_PACKAGING_FILES})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME storyframes)
set(CPACK_PACKAGE_VENDOR Kestrova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual story-puzzle game of two-frame comic strips")
# The long text below the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Each level of Story Frames is a two-frame comic strip. Drag characters and
props from the tray into the frames until both frames tell the right story.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SF_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SF_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the game draws its text with (src/platform/system/FontFaces.cpp).
# libcurl is opened at run time (the connectivity probe), so the library scan does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-dejavu-core, libcurl4")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
