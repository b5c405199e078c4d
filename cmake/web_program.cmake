# The browser's program: site/slugger.js, slugger.wasm and slugger.data beside the page's files (web/),
# the page made from web/shell.html. WebGL 2 only, growing memory, the data directory on IndexedDB.
# slugger.data packages the content: the sources' content, what the build-time generators made (they run
# natively, in the desktop build SLUGGER_NATIVE_BUILD_DIR names) and the fonts from Debian's packages.

set(SLUGGER_NATIVE_BUILD_DIR "" CACHE PATH "A desktop build whose generators made the content to package")
set(SLUGGER_WEB_SHELL "${CMAKE_SOURCE_DIR}/web/shell.html" CACHE FILEPATH "The page the game runs in")
set(native_content "${SLUGGER_NATIVE_BUILD_DIR}/content")
foreach(stamp .content_gen.stamp .art_gen.stamp Audio/BGM/Tovarix_BGM.wav)
  if(NOT EXISTS "${native_content}/${stamp}")
    message(FATAL_ERROR "${native_content} holds no generated content (${stamp} is missing): build the "
                        "generators natively first (scripts/web does), then pass -DSLUGGER_NATIVE_BUILD_DIR")
  endif()
endforeach()
if(NOT EXISTS "${SLUGGER_WEB_SHELL}")
  message(FATAL_ERROR "the page shell ${SLUGGER_WEB_SHELL} is missing")
endif()
# The fonts the game draws with, and the folder of the generated content where the browser looks for them,
# as the font library declares them.
set(font_header "${CMAKE_SOURCE_DIR}/src/platform/ui/font_library.h")
file(STRINGS "${font_header}" font_lines REGEX "(_FONT_PATH|PACKAGED_FONT_DIR) = \"")
set(fonts)
set(font_dir)
foreach(line IN LISTS font_lines)
  string(REGEX MATCH "\"([^\"]+)\"" quoted "${line}")
  set(value "${CMAKE_MATCH_1}")
  if(line MATCHES "PACKAGED_FONT_DIR")
    set(font_dir "${value}")
  else()
    list(APPEND fonts "${value}")
  endif()
endforeach()
if(NOT fonts OR NOT font_dir)
  message(FATAL_ERROR "${font_header} declares no font paths (..._FONT_PATH) or no PACKAGED_FONT_DIR")
endif()
foreach(font IN LISTS fonts)
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: run scripts/install-deps")
  endif()
endforeach()

set(SLUGGER_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site")
add_executable(slugger src/app/web_main.cpp)
target_link_libraries(slugger PRIVATE slugger_lib)
# emcc writes the page (slugger.html) and beside it slugger.js, .wasm and .data.
set_target_properties(slugger PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${SLUGGER_WEB_SITE_DIR}")
set(preloads
  "${CMAKE_SOURCE_DIR}/content@${SLUGGER_CONTENT_DIR}"
  "${native_content}@${SLUGGER_GENERATED_CONTENT_DIR}")
# The fonts go cut down to the characters the game shows (cmake/web_fonts.cmake).
find_program(SLUGGER_PYFTSUBSET pyftsubset)
if(NOT SLUGGER_PYFTSUBSET)
  message(FATAL_ERROR "pyftsubset is missing: run scripts/install-deps (it comes with Debian's fonttools)")
endif()
set(packaged_fonts "${CMAKE_BINARY_DIR}/packaged-fonts")
set(packaged_font_files)
foreach(font IN LISTS fonts)
  get_filename_component(font_name "${font}" NAME)
  list(APPEND packaged_font_files "${packaged_fonts}/${font_name}")
endforeach()
file(GLOB_RECURSE font_texts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*.json" "${CMAKE_SOURCE_DIR}/src/*.h"
     "${CMAKE_SOURCE_DIR}/src/*.cpp")
add_custom_command(OUTPUT ${packaged_font_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${packaged_fonts}
  COMMAND ${CMAKE_COMMAND} "-DFONTS=${fonts}" -DOUT=${packaged_fonts}
          "-DTEXT=${CMAKE_SOURCE_DIR}/content;${CMAKE_SOURCE_DIR}/src;${native_content}"
          -DSUBSET=${SLUGGER_PYFTSUBSET} -P ${CMAKE_CURRENT_LIST_DIR}/web_fonts.cmake
  DEPENDS ${fonts} ${font_texts} "${native_content}/.content_gen.stamp" ${CMAKE_CURRENT_LIST_DIR}/web_fonts.cmake
  VERBATIM)
add_custom_target(web_fonts DEPENDS ${packaged_font_files})
add_dependencies(slugger web_fonts)
foreach(font IN LISTS packaged_font_files)
  get_filename_component(font_name "${font}" NAME)
  list(APPEND preloads "${font}@${SLUGGER_GENERATED_CONTENT_DIR}/${font_dir}/${font_name}")
endforeach()
# The sound goes as Ogg Vorbis, a tenth of the WAVs' size, which the game decodes itself at start-up. Music
# takes quality 4; the short effects 6, as their hits lose some of their edge below that. Either way each
# decoded clip keeps its WAV's length to the frame and its loudness to a few percent.
find_program(SLUGGER_OGGENC oggenc)
if(NOT SLUGGER_OGGENC)
  message(FATAL_ERROR "oggenc is missing: run scripts/web-deps (it comes with Debian's vorbis-tools)")
endif()
set(packaged_audio "${CMAKE_BINARY_DIR}/packaged-audio")
file(GLOB_RECURSE sound_wavs CONFIGURE_DEPENDS RELATIVE "${native_content}" "${native_content}/Audio/*.wav")
set(packaged_sound_files)
foreach(wav IN LISTS sound_wavs)
  string(REGEX REPLACE "\\.wav$" ".ogg" ogg "${wav}")
  set(quality 6)
  if(wav MATCHES "^Audio/BGM/")
    set(quality 4)
  endif()
  get_filename_component(ogg_dir "${packaged_audio}/${ogg}" DIRECTORY)
  add_custom_command(OUTPUT "${packaged_audio}/${ogg}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ogg_dir}"
    COMMAND ${SLUGGER_OGGENC} --quiet --quality ${quality} --discard-comments --serial 1
            --output "${packaged_audio}/${ogg}" "${native_content}/${wav}"
    DEPENDS "${native_content}/${wav}"
    VERBATIM)
  list(APPEND packaged_sound_files "${packaged_audio}/${ogg}")
  list(APPEND preloads "${packaged_audio}/${ogg}@${SLUGGER_GENERATED_CONTENT_DIR}/${ogg}")
endforeach()
add_custom_target(web_sound DEPENDS ${packaged_sound_files})
add_dependencies(slugger web_sound)
set(library_functions "${CMAKE_BINARY_DIR}/library_functions.txt")
file(WRITE "${library_functions}" "$autoResumeAudioContext\n$dynCall\n")
set(preload_options)
foreach(preload IN LISTS preloads)
  list(APPEND preload_options "SHELL:--preload-file ${preload}")
endforeach()
target_link_options(slugger PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_slugger_storage_loaded,_slugger_storage_failed,_slugger_script,_slugger_page_left,_slugger_file_picked
  -sEXPORTED_RUNTIME_METHODS=ccall
  # What SDL2's audio calls in the page (emscripten's own SDL2 port asks for the same), from a file, as the
  # names' dollar signs would not pass the build tool and the shell unharmed.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_functions}"
  # The page stays as its author wrote it (minifying it also needs a tool Debian's emscripten lacks).
  -sMINIFY_HTML=0
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/app/web_host.js"
  "SHELL:--shell-file ${SLUGGER_WEB_SHELL}"
  # The generators' stamps and other dot files are not content; the WAVs go as the Oggs made from them.
  "SHELL:--exclude-file */.*"
  "SHELL:--exclude-file *.wav"
  ${preload_options})
# A change to what is packaged, or to the page's files, makes a new build (and so a new site).
file(GLOB_RECURSE page_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/*")
set_property(TARGET slugger APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/app/web_host.js" "${SLUGGER_WEB_SHELL}" "${native_content}/.content_gen.stamp"
  ${packaged_font_files} ${packaged_sound_files}
  "${native_content}/.art_gen.stamp" ${page_files})

# The rest of the site beside the page (cmake/web_site.cmake says what).
add_custom_command(TARGET slugger POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSITE=${SLUGGER_WEB_SITE_DIR} -DWEB=${CMAKE_SOURCE_DIR}/web
          -DICONS=${SLUGGER_NATIVE_BUILD_DIR}/web-icons -P ${CMAKE_CURRENT_LIST_DIR}/web_site.cmake
  VERBATIM)
