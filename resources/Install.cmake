# cmake --install: the program folder under <prefix>/lib/stormbell-alerts, a launcher
# on PATH, the desktop entry, the hicolor program icon, the AppStream metainfo, the
# documents (README, licences, copyright) and the compressed man page.

foreach(program SBAlerts dl sbmap)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${SB_INSTALL_PROGRAM_DIR})
    else()
        message(STATUS "Install rules: target ${program} is not defined (yet)")
    endif()
endforeach()
# From the build's program folder, so whatever the build placed there is installed.
install(DIRECTORY ${SB_PROGRAM_DIR}/HTML ${SB_PROGRAM_DIR}/Sounds
        DESTINATION ${SB_INSTALL_PROGRAM_DIR})
install(FILES ${SB_PROGRAM_DIR}/USPlaces.dat DESTINATION ${SB_INSTALL_PROGRAM_DIR})

# The launcher is a relative symbolic link: the program finds its folder through
# the resolved executable path, and the installed tree stays relocatable.
file(RELATIVE_PATH launcher_target /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${SB_INSTALL_PROGRAM_DIR}/SBAlerts)
set(launcher ${CMAKE_CURRENT_BINARY_DIR}/launcher/${SB_LAUNCHER_NAME})
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/launcher)
file(CREATE_LINK ${launcher_target} ${launcher} SYMBOLIC)
install(FILES ${launcher} DESTINATION ${CMAKE_INSTALL_BINDIR})

set(desktop_dir ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
install(FILES ${desktop_dir}/${SB_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${SB_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(hicolor_install ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${SB_PROGRAM_SVG} DESTINATION ${hicolor_install}/scalable/apps
        RENAME ${SB_APP_ID}.svg)
install(DIRECTORY ${hicolor_dir}/ DESTINATION ${hicolor_install})

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${PROJECT_SOURCE_DIR}/THIRD-PARTY.md ${SB_DEBIAN_COPYRIGHT}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${SB_LAUNCHER_NAME})
install(FILES ${SB_MAN_PAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
