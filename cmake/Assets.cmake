# The programs look for assets beside their bin/ folder: in assets/, a link to the authored ones, and in generated/,
# which the build fills. A folder that generates some adds its target with add_dependencies(generated_assets ...).
set(GENERATED_ASSETS_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_ASSETS_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
add_custom_target(generated_assets ALL)
