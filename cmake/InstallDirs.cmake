# Where cmake --install puts the program folder; known before any folder adds its rules.
include(GNUInstallDirs)
set(SB_INSTALL_PROGRAM_DIR lib/stormbell-alerts CACHE STRING
    "Installed program folder, relative to the install prefix")
