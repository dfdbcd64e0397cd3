# What the programs say about their release: the version and description of
# the project, who holds the copyright, and the licence. The header
# packaging/release.h, generated into the build folder, carries them to the
# code; the package's copyright file takes the same holder.
set(ZELMAR_COPYRIGHT "2026 ZELMAR developers")
configure_file(${CMAKE_CURRENT_LIST_DIR}/release.h.in
  ${PROJECT_BINARY_DIR}/generated/packaging/release.h @ONLY)
add_library(zelmar_release INTERFACE)
target_include_directories(zelmar_release INTERFACE ${PROJECT_BINARY_DIR}/generated)
