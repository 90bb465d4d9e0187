# Third-party libraries, all from the system.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 glesv2 openal sndfile freetype2 harfbuzz pugixml imgui stb libzip libcurl libcrypto)
pkg_check_modules(BakerLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pugixml libzip stb)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
