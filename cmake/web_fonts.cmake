# The fonts as the browser's package carries them (cmake -P, with FONTS, the Debian font files; OUT, the
# folder they go to; TEXT, the folders whose files hold every text the game can show; SUBSET, pyftsubset):
# each font cut down to the characters those texts use and printable ASCII, which takes the Chinese face
# from 2.3 MB of download to some 50 kB. The game draws nothing it does not carry in its content or its
# code, so no glyph it needs is lost; a font keeps its file name, which is where the game looks for it.
cmake_minimum_required(VERSION 3.21)
foreach(variable FONTS OUT TEXT SUBSET)
  if(NOT ${variable})
    message(FATAL_ERROR "web_fonts.cmake needs -D${variable}")
  endif()
endforeach()

set(characters "${OUT}/characters.txt")
file(WRITE "${characters}" "")
foreach(folder IN LISTS TEXT)
  file(GLOB_RECURSE texts "${folder}/*.json" "${folder}/*.h" "${folder}/*.cpp")
  foreach(text IN LISTS texts)
    file(READ "${text}" content)
    file(APPEND "${characters}" "${content}")
  endforeach()
endforeach()

foreach(font IN LISTS FONTS)
  get_filename_component(name "${font}" NAME)
  execute_process(COMMAND "${SUBSET}" "${font}" --font-number=0 "--text-file=${characters}"
                          --unicodes=U+0020-007E "--output-file=${OUT}/${name}"
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pyftsubset could not cut down ${font} (exit ${result}): ${errors}")
  endif()
endforeach()
file(REMOVE "${characters}")
