# The Debian package that scripts/package.sh builds with CPack from this
# build's install rules: its control fields and how its files are made.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenby)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quenby developers")
set(CPACK_PACKAGE_CONTACT "${QUENBY_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_like_debian.cmake)
# Folders are made with these rights whatever the umask of the one who builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # quenby_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The dependencies are those of the shared libraries the program links, and
# SDL, which it loads when it first plays a sound (SDL_GetTicks64 is 2.0.18's).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.18)")
# The synopsis is the project's description; this is the text below it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Quenby reads an image-map file, which names a picture and the rectangles on
it that link elsewhere, and writes an HTML page beside it that shows the
picture with those links as a client-side image map.
The map file comes from the command line, from a file manager, or as a drop
on the program's small window, where a coffee-grinder crank turns with a
start and an end sound while it converts.")

include(CPack)
