# Effects, music and Pipkin's voice, and the catalogue that names them. See docs/sound.md.
set(sound_tools ${PROJECT_SOURCE_DIR}/tools/assets/sounds)
set(sound_catalogue "${ASSET_OUTPUT}/sounds/Sound Data.xml")
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS ${ASSET_SOURCES}/sounds/* ${sound_tools}/*.py)

add_custom_command(OUTPUT ${sound_catalogue}
    COMMAND ${SYSTEM_PYTHON} -B ${sound_tools}/build.py ${ASSET_SOURCES}/sounds ${ASSET_OUTPUT}/sounds
    DEPENDS ${sound_sources}
    COMMENT "Making the sounds"
    VERBATIM)
add_custom_target(quillory_sounds DEPENDS ${sound_catalogue})
add_dependencies(quillory_assets quillory_sounds)
