set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# No fused multiply-add, so that a seed gives the same run on every processor.
# libstdc++ 12's own stable_sort trips clang's deprecation warning.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-designated-field-initializers -Wno-deprecated-declarations
                    -ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=lld-19 -Wl,--as-needed)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# The standard and math headers are parsed once for the whole project.
add_library(Precompiled OBJECT cmake/Precompiled.cpp)
target_precompile_headers(Precompiled PRIVATE
  <algorithm> <array> <bitset> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numbers>
  <optional> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
