# `cpack -G DEB` (scripts/package): a Debian package from the install rules. Library
# dependencies come from dpkg-shlibdeps; what the program loads at run time without
# linking it is named here. The tray, notification and secret services are the desktop's
# and stay recommendations.
set(CPACK_PACKAGE_NAME stormbell-alerts)
set(CPACK_PACKAGE_VENDOR "Brightfold")
# The Maintainer field is required; without the maker's e-mail it names the role only, so no
# made-up address reaches the package.
if(SB_MAKER_EMAIL)
    set(CPACK_PACKAGE_CONTACT "Stormbell Alerts developers <${SB_MAKER_EMAIL}>")
else()
    set(CPACK_PACKAGE_CONTACT "Stormbell Alerts packagers")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "severe-weather alerts in the notification area")
set(CPACK_PACKAGE_DESCRIPTION
    "Stormbell Alerts watches the severe-weather alerts of the US National Weather Service
for the weather stations you save, announces new ones with an alert icon, a desktop
notification and a sound, and lists them in the tray menu.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
if(SB_MAKER_SITE_URL)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SB_MAKER_SITE_URL}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-open opens the web pages (QtWebEngineProcess comes in through the map plugin).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
# qt6-wayland: the windows and the tray item on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "notification-daemon, gnome-keyring | keepassxc | kwalletmanager, qt6-wayland")
# Qt's own translations give the standard buttons the language of the program's text.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-shell-extension-appindicator, qt6-translations-l10n")

# The purge removes what INI mode left in the program folder.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${PROJECT_SOURCE_DIR}/resources/debian/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
