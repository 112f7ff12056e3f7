find_package(PkgConfig REQUIRED)

# What every layer may include.
add_library(Common INTERFACE)
target_include_directories(Common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(Common INTERFACE fmt pthread)

# What only the engine and the platform may include. Compiler flags other than include folders are left out: they would
# not match the precompiled header.
pkg_check_modules(LIBRARIES REQUIRED
  bullet egl freetype2 glesv2 gstreamer-app-1.0 gstreamer-video-1.0 imgui libcurl openal pangocairo sdl2 sndfile stb)
add_library(EngineLibraries INTERFACE)
target_include_directories(EngineLibraries SYSTEM INTERFACE ${LIBRARIES_INCLUDE_DIRS})
target_link_libraries(EngineLibraries INTERFACE ${LIBRARIES_LIBRARIES} tinygltf)

# Only for the web-view helper.
pkg_check_modules(BROWSER REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
