# The browser build's libraries, as the same targets the desktop finds through pkg-config and CMake
# packages: SDL2, SDL2_mixer, SDL2_ttf (with FreeType), Bullet, SQLite and double-conversion from the prefix
# scripts/web-deps built for WebAssembly (SLUGGER_WEB_PREFIX, which scripts/web passes), the header-only
# libraries from the machine's Debian packages. The browser has neither libepoxy (emcc links WebGL itself)
# nor fontconfig (the fonts are packaged), so their targets are empty.

set(SLUGGER_WEB_PREFIX "" CACHE PATH "The WebAssembly libraries scripts/web-deps built")
if(NOT EXISTS "${SLUGGER_WEB_PREFIX}/key.txt")
  message(FATAL_ERROR "SLUGGER_WEB_PREFIX (\"${SLUGGER_WEB_PREFIX}\") is not a prefix scripts/web-deps built; "
                      "build the browser version with scripts/web, or pass -DSLUGGER_WEB_PREFIX=$(scripts/web-deps)")
endif()
# Rebuilt libraries (a new key) relink the game.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${SLUGGER_WEB_PREFIX}/key.txt")

# emcc's JavaScript optimiser needs Debian's node-acorn, outside the path of the machine's node: every
# link finds it, however the build is started.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# One imported target: include directories and static libraries, each library required to be there.
function(slugger_web_target target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "INCLUDES;LIBRARIES")
  set(files)
  foreach(library IN LISTS ARG_LIBRARIES)
    set(file "${SLUGGER_WEB_PREFIX}/lib/lib${library}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing: the prefix is incomplete; run scripts/web-deps again")
    endif()
    list(APPEND files "${file}")
  endforeach()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                             INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

set(prefix_include "${SLUGGER_WEB_PREFIX}/include")
slugger_web_target(PkgConfig::SDL2 INCLUDES "${prefix_include}/SDL2" LIBRARIES SDL2)
slugger_web_target(PkgConfig::SDL2_MIXER INCLUDES "${prefix_include}/SDL2" LIBRARIES SDL2_mixer)
slugger_web_target(PkgConfig::SDL2_TTF INCLUDES "${prefix_include}/SDL2" LIBRARIES SDL2_ttf freetype)
slugger_web_target(PkgConfig::BULLET INCLUDES "${prefix_include}/bullet"
                   LIBRARIES BulletSoftBody BulletDynamics BulletCollision LinearMath)
slugger_web_target(SQLite::SQLite3 INCLUDES "${prefix_include}" LIBRARIES sqlite3)
slugger_web_target(double-conversion::double-conversion INCLUDES "${prefix_include}" LIBRARIES double-conversion)

# The header-only libraries come from /usr/include, which must not become an include directory itself
# (its C library and SDL headers are the build machine's): a folder of links to just those libraries.
set(header_dir "${CMAKE_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${header_dir}")
foreach(library nlohmann glm CLI stb fast_float)
  if(NOT EXISTS "/usr/include/${library}")
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK "/usr/include/${library}" "${header_dir}/${library}" SYMBOLIC)
endforeach()
foreach(target nlohmann_json::nlohmann_json CLI11::CLI11 glm::glm)
  slugger_web_target(${target} INCLUDES "${header_dir}")
endforeach()
# No threads in the browser: std::mutex locks nothing there, which is all the game asks of it.
foreach(target Threads::Threads PkgConfig::EPOXY PkgConfig::FONTCONFIG)
  slugger_web_target(${target})
endforeach()

# Where the running game finds its content: packaged into slugger.data (cmake/web_program.cmake) at these
# folders of the page's file system.
set(SLUGGER_CONTENT_DIR /content)
set(SLUGGER_GENERATED_CONTENT_DIR /generated)
