# The fonts come from Debian packages and are copied into assets/fonts.
set(FONT_FILES
    RobotoSlab-Bold.otf Quicksand-Medium.ttf Quicksand-Bold.ttf DejaVuSans.ttf DejaVuSans-Bold.ttf NotoColorEmoji.ttf)

foreach(font IN LISTS FONT_FILES)
    string(MAKE_C_IDENTIFIER "FONT_${font}" location)
    find_file(${location} ${font} PATHS /usr/share/fonts NO_DEFAULT_PATH REQUIRED
        PATH_SUFFIXES opentype/roboto/slab truetype/quicksand truetype/dejavu truetype/noto)
    configure_file(${${location}} ${ASSET_OUTPUT}/fonts/${font} COPYONLY)
endforeach()
