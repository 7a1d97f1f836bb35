# The libraries that several layers use. One that a single layer needs is found by that layer.

find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(sigc REQUIRED IMPORTED_TARGET sigc++-3.0)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)

if(TARNWICK_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
