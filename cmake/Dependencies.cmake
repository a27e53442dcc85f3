find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_library(SQLITECPP SQLiteCpp REQUIRED)

foreach(package sdl2 pangocairo cairo librsvg-2.0 openal libcurl pugixml libsodium libsecret-1 re2 libutf8proc
                libmicrohttpd fontconfig harfbuzz libturbojpeg icu-i18n)
  pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
endforeach()
# RE2's package file asks for an older language standard than ours.
set_target_properties(PkgConfig::re2 PROPERTIES INTERFACE_COMPILE_OPTIONS "")
