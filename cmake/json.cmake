# nlohmann/json is installed among the system's headers, which must stay out of a build for the browser. So the
# build is shown its one folder, through a link.
find_path(NLOHMANN_JSON_PARENT nlohmann/json.hpp PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/json)
file(CREATE_LINK ${NLOHMANN_JSON_PARENT}/nlohmann ${PROJECT_BINARY_DIR}/json/nlohmann SYMBOLIC)

add_library(json_parser INTERFACE)
target_include_directories(json_parser SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/json)
