# One target for each folder of sources.

# Two precompiled headers serve the whole tree: one for logic and one for what uses Qt.
set(MV_STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <ranges> <span> <string> <unordered_map> <unordered_set> <variant> <vector>)
set(MV_QT_HEADERS <QApplication> <QBoxLayout> <QCheckBox> <QDialog> <QDir> <QKeyEvent> <QLabel> <QLineEdit> <QMenu>
    <QPainter> <QPushButton> <QTreeWidget>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

add_library(pch_standard OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(pch_standard PRIVATE ${MV_STANDARD_HEADERS})

add_library(pch_qt OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(pch_qt PRIVATE Qt6::Widgets)
target_precompile_headers(pch_qt PRIVATE ${MV_STANDARD_HEADERS} ${MV_QT_HEADERS})

# Lets the users of TARGET include the current folder's headers by their path from the root ("src/" left out),
# and no other folder's. A folder that a target does not name in USES thus cannot be included from it.
function(mv_publish_headers target scope)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^src/" "" folder ${folder})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# mv_folder(TARGET SOURCES … [QT_SOURCES …] [USES …] [PRIVATE_USES …])
#
# The current folder as a static library. SOURCES are standard C++ and are compiled without Qt on the include
# path; QT_SOURCES see Qt Widgets. A header among QT_SOURCES goes through moc. USES are the targets whose headers
# this folder's headers may include; PRIVATE_USES are for its sources alone.
function(mv_folder target)
    cmake_parse_arguments(ARG "" "" "SOURCES;QT_SOURCES;USES;PRIVATE_USES" ${ARGN})
    add_library(${target} STATIC ${CMAKE_BINARY_DIR}/empty.cpp ${ARG_SOURCES})
    mv_publish_headers(${target} PUBLIC)
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
    target_precompile_headers(${target} REUSE_FROM pch_standard)
    if(NOT ARG_QT_SOURCES)
        return()
    endif()

    set(headers ${ARG_QT_SOURCES})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    if(headers)
        qt_wrap_cpp(generated ${headers})
    endif()
    add_library(${target}_qt OBJECT ${ARG_QT_SOURCES} ${generated})
    target_include_directories(${target}_qt PRIVATE ${CMAKE_BINARY_DIR}/include/${target})
    target_link_libraries(${target}_qt PRIVATE Qt6::Widgets ${ARG_USES} ${ARG_PRIVATE_USES})
    target_precompile_headers(${target}_qt REUSE_FROM pch_qt)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_qt>)
    target_link_libraries(${target} PRIVATE $<LINK_ONLY:Qt6::Widgets>)
endfunction()

# Everything that a user runs; the tests need it too.
add_custom_target(installation)

# mv_shared_object(TARGET FILE path [EXPORT symbol] SOURCES … [USES …])
#
# A file of the installation that is loaded at run time and exports one function at most.
function(mv_shared_object target)
    cmake_parse_arguments(ARG "" "FILE;EXPORT" "SOURCES;USES" ${ARGN})
    cmake_path(GET ARG_FILE PARENT_PATH folder)
    cmake_path(GET ARG_FILE FILENAME name)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
    if(ARG_EXPORT)
        set(exported "global: ${ARG_EXPORT};")
    endif()
    file(CONFIGURE OUTPUT ${script} CONTENT "{ ${exported} local: *; };\n")

    add_library(${target} MODULE ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_USES})
    target_link_options(${target} PRIVATE -Wl,--version-script=${script}
        $<$<CXX_COMPILER_ID:GNU>:-Wl,--no-undefined>)
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX "" OUTPUT_NAME ${name} LINK_DEPENDS ${script}
        LIBRARY_OUTPUT_DIRECTORY ${MV_BIN}/${folder})
    add_dependencies(installation ${target})
endfunction()
