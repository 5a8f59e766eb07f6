# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The video modules, beside the program and opened at run time by
# app/VideoModuleLoader.cpp the first time a tab needs its player:
#  - libaerolune-video.so: the TV tab (the media player control with libmpv
#    and, where a GPU draws it, OpenGL video); no browser engine;
#  - libaerolune-trailers.so: the Movie Trailers tab (the browser engine and
#    the browser's context-menu hook).
# They use the program's records, data and platform code, which the program
# exports (aerolune_export_for_video_module).
find_package(Qt6 REQUIRED COMPONENTS Widgets WebEngineWidgets OpenGL OpenGLWidgets)
set(_vm ${CMAKE_CURRENT_LIST_DIR}/videomodule)
foreach(part aerolune_video aerolune_video_catalogue aerolune_trailers aerolune_browser
             aerolune_mediaplayer aerolune_hook)
  set_target_properties(${part} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endforeach()

add_library(aerolune_video_module SHARED
  ${_vm}/VideoModule.h ${_vm}/VideoModule.cpp
  $<TARGET_OBJECTS:aerolune_video> $<TARGET_OBJECTS:aerolune_video_catalogue>
  $<TARGET_OBJECTS:aerolune_mediaplayer>)
set_target_properties(aerolune_video_module PROPERTIES
  OUTPUT_NAME aerolune-video
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_include_directories(aerolune_video_module PUBLIC ${PROJECT_SOURCE_DIR})
# Programs that link it directly (tests, tools) provide the program's code
# after it on their link line.
target_link_libraries(aerolune_video_module
  PUBLIC Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets
  PRIVATE aerolune_glprobe aerolune_mpv aerolune_mpvload PkgConfig::MEDIAPLAYER_XCB aerolune_flags
  INTERFACE aerolune_data aerolune_core aerolune_platform)
# The module's own copies of the libmpv layer and loader stay private to it.
target_link_options(aerolune_video_module PRIVATE
  -Wl,--exclude-libs,libaerolune_mpvload.a:libaerolune_mpv.a:libaerolune_glprobe.a)

add_library(aerolune_trailer_module SHARED
  ${_vm}/VideoModule.h ${_vm}/TrailerModule.cpp
  $<TARGET_OBJECTS:aerolune_trailers> $<TARGET_OBJECTS:aerolune_video_catalogue>
  $<TARGET_OBJECTS:aerolune_browser> $<TARGET_OBJECTS:aerolune_hook>)
set_target_properties(aerolune_trailer_module PROPERTIES
  OUTPUT_NAME aerolune-trailers
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_include_directories(aerolune_trailer_module PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(aerolune_trailer_module
  PUBLIC Qt6::Widgets Qt6::WebEngineWidgets
  PRIVATE Qt6::Quick aerolune_glprobe aerolune_flags
  INTERFACE aerolune_data aerolune_core aerolune_platform)
target_link_options(aerolune_trailer_module PRIVATE -Wl,--exclude-libs,libaerolune_glprobe.a)

# A program that opens the modules at run time: it exports its symbols and
# carries every object of the libraries the modules use, so that they bind
# to the program's one copy of them (one configuration store, one set of
# resources). The libmpv loader is not exported: libmpv binds to itself.
function(aerolune_export_for_video_module target)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  set(_whole)
  foreach(lib aerolune_core aerolune_data aerolune_platform aerolune_category_names)
    list(APPEND _whole "$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_options(${target} PRIVATE
    "LINKER:--whole-archive" ${_whole} "LINKER:--no-whole-archive"
    "LINKER:--exclude-libs,libaerolune_mpvload.a:libaerolune_mpv.a")
  add_dependencies(${target} aerolune_video_module aerolune_trailer_module
                   aerolune_core aerolune_data aerolune_platform aerolune_category_names)
endfunction()

# Installed beside the program's own libraries, where the loader looks
# (PREFIX/lib/aerolune next to PREFIX/bin/aerolune).
install(TARGETS aerolune_video_module aerolune_trailer_module LIBRARY DESTINATION lib/aerolune)
