# The SDL backend's tests: its event translation (no display needed), and the backend in a
# private X server (skipped where Xvfb or xdotool cannot start).
if(NOT SDL2_FOUND)
  return()
endif()

add_executable(platform_sdl_tests ${CMAKE_CURRENT_LIST_DIR}/sdl_translate_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_window_loop_test.cpp)
target_link_libraries(platform_sdl_tests PRIVATE vantix_platform PkgConfig::SDL2 GTest::gtest_main)
gtest_discover_tests(platform_sdl_tests DISCOVERY_TIMEOUT 30)

if(TARGET X11::X11)
  # One process for the whole suite: it shares one X server and one window.
  add_executable(sdl_exit_child ${CMAKE_CURRENT_LIST_DIR}/sdl_exit_child.cpp)
  target_link_libraries(sdl_exit_child PRIVATE vantix_platform)
  add_executable(sdl_first_frame_child ${CMAKE_CURRENT_LIST_DIR}/sdl_first_frame_child.cpp)
  target_link_libraries(sdl_first_frame_child PRIVATE vantix_platform)
  add_executable(platform_sdl_xtests ${CMAKE_CURRENT_LIST_DIR}/sdl_xserver_test.cpp)
  target_link_libraries(platform_sdl_xtests PRIVATE test_support_xserver vantix_platform
                        GTest::gtest_main)
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/sdl_test_paths.hpp CONTENT
"// Paths the SDL backend's test needs, written by the build.
#pragma once
namespace sdl_test {
inline constexpr const char* kExitChild = \"$<TARGET_FILE:sdl_exit_child>\";
inline constexpr const char* kFirstFrameChild = \"$<TARGET_FILE:sdl_first_frame_child>\";
}
")
  target_include_directories(platform_sdl_xtests PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
  add_dependencies(platform_sdl_xtests sdl_exit_child sdl_first_frame_child)
  add_test(NAME platform_sdl_xserver COMMAND platform_sdl_xtests)
  set_tests_properties(platform_sdl_xserver PROPERTIES TIMEOUT 240 SKIP_REGULAR_EXPRESSION "SDL test skipped: ")
endif()
