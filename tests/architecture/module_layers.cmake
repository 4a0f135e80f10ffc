# Keeps the toolkit's includes as the README's "What is where" draws them:
# - every module of VANTIX/VANTIX_LIB includes only modules of the layers below its own, so the
#   modules' include graph has no cycle;
# - no toolkit file includes VANTIX/VANTIX.hpp, the programs' header, unless listed below;
# - VANTIX.hpp only includes the modules' public headers, and those include no internal one;
# - glyven includes nothing of the toolkit, the platform nothing of glyven or the toolkit.
# Run as: cmake -DROOT=<source folder> -P module_layers.cmake
cmake_minimum_required(VERSION 3.20)

# From the bottom up; a module stands on the layers before its own.
set(layers
  "records numbers hooks"
  "input checks"
  "drawing"
  "startup drop_down scroll sliders hint"
  "hittest"
  "text lists menus popups"
  "graphs pump"
  "dialogs choosers"
  "styled")
# Toolkit files, relative to VANTIX/VANTIX_LIB, that may include the programs' header.
set(may_include_programs_header "")

if(NOT ROOT)
  message(FATAL_ERROR "module_layers: give the source folder as -DROOT=...")
endif()
set(lib "${ROOT}/VANTIX/VANTIX_LIB")
set(errors "")

set(index 0)
foreach(layer IN LISTS layers)
  string(REPLACE " " ";" modules "${layer}")
  foreach(module IN LISTS modules)
    set(layer_of_${module} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

# The quoted includes of `file`, as the paths between the quotes.
function(quoted_includes file out)
  file(STRINGS "${file}" lines REGEX "^#include \"")
  set(paths "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" path "${line}")
    list(APPEND paths "${path}")
  endforeach()
  set(${out} "${paths}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE toolkit_files RELATIVE "${lib}" "${lib}/*.cpp" "${lib}/*.hpp")
list(SORT toolkit_files)
foreach(file IN LISTS toolkit_files)
  string(REGEX REPLACE "/.*" "" module "${file}")
  if(NOT DEFINED layer_of_${module})
    list(APPEND errors "module ${module} (${file}) is in no layer: add it to the layers")
    continue()
  endif()
  quoted_includes("${lib}/${file}" includes)
  foreach(path IN LISTS includes)
    if(path STREQUAL "VANTIX/VANTIX.hpp")
      if(NOT file IN_LIST may_include_programs_header)
        list(APPEND errors "${file} includes VANTIX/VANTIX.hpp, the programs' header: include the headers of the modules it uses")
      endif()
    elseif(path MATCHES "^VANTIX/VANTIX_LIB/([a-z0-9_]+)/")
      set(used "${CMAKE_MATCH_1}")
      if(used STREQUAL module)
        continue()
      endif()
      if(NOT DEFINED layer_of_${used})
        list(APPEND errors "${file} includes ${path}, of a module in no layer")
      elseif(NOT layer_of_${used} LESS layer_of_${module})
        list(APPEND errors "${file} includes ${path}: ${used} does not stand below ${module}")
      endif()
    endif()
  endforeach()
endforeach()

# The programs' header: includes of public headers only, which include no internal header.
file(READ "${ROOT}/VANTIX/VANTIX.hpp" umbrella)
string(REPLACE ";" "," umbrella "${umbrella}")  # a semicolon would split a line in two
string(REPLACE "\n" ";" umbrella "${umbrella}")
set(public "")
foreach(line IN LISTS umbrella)
  if(line MATCHES "^#include \"(VANTIX/VANTIX_LIB/[^\"]+)\"$")
    list(APPEND public "${CMAKE_MATCH_1}")
  elseif(NOT line STREQUAL "" AND NOT line MATCHES "^//" AND NOT line STREQUAL "#pragma once")
    list(APPEND errors "VANTIX/VANTIX.hpp holds more than includes (\"${line}\"): declare it in its module's header")
  endif()
endforeach()
foreach(header IN LISTS public)
  if(NOT EXISTS "${ROOT}/${header}")
    list(APPEND errors "VANTIX/VANTIX.hpp includes ${header}, which does not exist")
    continue()
  endif()
  quoted_includes("${ROOT}/${header}" includes)
  foreach(path IN LISTS includes)
    if(path MATCHES "^VANTIX/" AND NOT path IN_LIST public)
      list(APPEND errors "${header}, a public header, includes ${path}, which the programs' header does not")
    endif()
  endforeach()
endforeach()

# The layers under the toolkit.
foreach(below IN ITEMS glyven platform)
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${below}/*.cpp" "${ROOT}/${below}/*.hpp")
  foreach(file IN LISTS files)
    quoted_includes("${ROOT}/${file}" includes)
    foreach(path IN LISTS includes)
      if(path MATCHES "^VANTIX/" OR (below STREQUAL "platform" AND path MATCHES "^glyven/"))
        list(APPEND errors "${file} includes ${path}, which stands above it")
      endif()
    endforeach()
  endforeach()
endforeach()

if(errors)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "The toolkit's includes leave its layers:\n  ${text}")
endif()
list(JOIN layers " | " order)
list(LENGTH toolkit_files count)
message(STATUS "module layers hold for ${count} toolkit files, bottom up: ${order}")
