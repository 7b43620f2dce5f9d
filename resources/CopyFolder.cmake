# cmake -DSOURCE=<folder> -DDESTINATION=<folder> -P CopyFolder.cmake
# Copies a folder's content, skipping files that are already up to date. A missing
# source folder (nothing there yet) gives an empty destination folder.
file(MAKE_DIRECTORY "${DESTINATION}")
if(IS_DIRECTORY "${SOURCE}")
    file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
endif()
