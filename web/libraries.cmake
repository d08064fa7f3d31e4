# The web build's libraries: SDL2, its companions and LZ4 as web/deps.sh built them (static, with
# threads) under LITQUIZ_WEB_PREFIX, and the header-only libraries it copied there. They get
# the names the desktop's find_package gives them, so the game's targets link alike.
set(LITQUIZ_WEB_PREFIX "" CACHE PATH "Where web/deps.sh put the web build's libraries")
set(P "${LITQUIZ_WEB_PREFIX}")
foreach(f lib/libSDL2.a lib/libSDL2_ttf.a lib/libSDL2_image.a lib/libfreetype.a lib/liblz4.a
          include/SimpleIni.h include/CLI/CLI.hpp include/nlohmann/json.hpp)
  if(NOT EXISTS "${P}/${f}")
    message(FATAL_ERROR "LITQUIZ_WEB_PREFIX (${P}) has no ${f}: build the libraries with web/deps.sh")
  endif()
endforeach()

# Every part of the game runs with threads (the picture workers).
add_compile_options(-pthread)
add_link_options(-pthread)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(
  PkgConfig::SDL2
  PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${P}/include/SDL2;${P}/include"
             INTERFACE_LINK_LIBRARIES
             "${P}/lib/libSDL2_ttf.a;${P}/lib/libSDL2_image.a;${P}/lib/libfreetype.a;${P}/lib/libSDL2.a")
# Debian's SimpleIni keeps its template bodies behind SI_IMPLEMENTATION (the desktop links
# them from libsimpleini).
add_library(PkgConfig::SIMPLEINI INTERFACE IMPORTED)
set_target_properties(PkgConfig::SIMPLEINI PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${P}/include"
                                                     INTERFACE_COMPILE_DEFINITIONS SI_IMPLEMENTATION)
foreach(t nlohmann_json::nlohmann_json utf8cpp CLI11::CLI11)
  add_library(${t} INTERFACE IMPORTED)
  set_target_properties(${t} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${P}/include")
endforeach()
set_target_properties(utf8cpp PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${P}/include/utf8cpp")
add_library(PkgConfig::LZ4 INTERFACE IMPORTED)
set_target_properties(PkgConfig::LZ4 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${P}/include"
                                               INTERFACE_LINK_LIBRARIES "${P}/lib/liblz4.a")
add_library(Threads::Threads INTERFACE IMPORTED)
