# The game reads its resources from the folder "assets" beside "bin". Templates and data are used as they are
# written; art, sounds and word lists are made from their text sources.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

file(MAKE_DIRECTORY ${ASSET_OUTPUT})
file(CREATE_LINK ${ASSET_SOURCES}/templates ${ASSET_OUTPUT}/templates SYMBOLIC)
file(CREATE_LINK ${ASSET_SOURCES}/data ${ASSET_OUTPUT}/data SYMBOLIC)

add_custom_target(quillory_assets ALL)
include(cmake/Art.cmake)
include(cmake/Fonts.cmake)
include(cmake/Sounds.cmake)
include(cmake/Words.cmake)
