# Turns the drawings in assets/art into atlas pages and their index, sprites.xml. See docs/art.md.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE ART_DRAWINGS CONFIGURE_DEPENDS ${ASSET_SOURCES}/art/*.svg)
set(ART_TOOLS build_art.py art_sources.py art_packing.py)
list(TRANSFORM ART_TOOLS PREPEND ${PROJECT_SOURCE_DIR}/tools/assets/)
set(ART_CACHE ${PROJECT_BINARY_DIR}/art-cache)

# Removing a drawing makes no file newer, so the step also depends on the list of their names.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/art-drawings.txt CONTENT "${ART_DRAWINGS}")

add_custom_command(OUTPUT ${ASSET_OUTPUT}/art/sprites.xml
    COMMAND ${SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build_art.py
            ${ASSET_SOURCES}/art ${ASSET_OUTPUT}/art ${ART_CACHE}
    DEPENDS ${ART_DRAWINGS} ${ART_TOOLS} ${PROJECT_BINARY_DIR}/art-drawings.txt
    COMMENT "Drawing sprite atlases"
    VERBATIM)
add_custom_target(quillory_art DEPENDS ${ASSET_OUTPUT}/art/sprites.xml)
add_dependencies(quillory_assets quillory_art)
