# The target `assets` puts the pictures and the font beside the programs, where they look for them.

find_file(BELLTIME_FONT LiberationSans-Regular.ttf REQUIRED NO_CMAKE_FIND_ROOT_PATH
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation)
find_file(BELLTIME_FONT_LICENCE copyright REQUIRED NO_CMAKE_FIND_ROOT_PATH
    PATHS /usr/share/doc/fonts-liberation2 /usr/share/doc/fonts-liberation)
configure_file(${BELLTIME_FONT} fonts/LiberationSans-Regular.ttf COPYONLY)
configure_file(${BELLTIME_FONT_LICENCE} fonts/LICENCE.txt COPYONLY)

file(GLOB pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/images/*)
add_custom_command(OUTPUT images.stamp DEPENDS ${pictures} COMMENT "Copying the pictures"
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/images images
    COMMAND ${CMAKE_COMMAND} -E touch images.stamp)
add_custom_target(assets DEPENDS images.stamp)
