find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl freetype2 harfbuzz libutf8proc libpcre2-8 pugixml libpng libjpeg openal sndfile libcurl libcrypto imgui)
pkg_check_modules(portal_libraries REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libsodium libjpeg libpng)
