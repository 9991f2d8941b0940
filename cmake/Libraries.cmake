find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 openal sndfile libcurl)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET glesv2 freetype2 harfbuzz fontconfig icu-uc pugixml)
pkg_check_modules(COMMON_LIBRARIES REQUIRED IMPORTED_TARGET icu-uc icu-i18n re2 libcrypto zlib)
pkg_check_modules(APP_LIBRARIES REQUIRED IMPORTED_TARGET zxing)
# For tests that read what a real window shows.
pkg_check_modules(DISPLAY_LIBRARIES REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(SERVER_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib openssl libsodium zlib)
