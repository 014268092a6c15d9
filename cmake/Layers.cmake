# Every source folder is one library that can include only itself and the layers it USES.
#
# The source root is on nobody's include path. Each layer publishes a folder that holds one link to
# its own sources, so an include against the arrow does not compile.

function(qarv_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HEADERS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(QARV_COMMON_HEADERS
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <set> <span> <unordered_map>
    <unordered_set> <variant> <vector> <QDateTime> <QDir> <QFile> <QHash> <QString> <QStringList>)
set(QARV_WIDGET_HEADERS
    <QApplication> <QBoxLayout> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QTableView>)
qarv_precompiled(pch_core USES Qt6::Core HEADERS ${QARV_COMMON_HEADERS})
qarv_precompiled(pch_widgets USES Qt6::Widgets HEADERS ${QARV_COMMON_HEADERS} ${QARV_WIDGET_HEADERS})

# qarv_layer(<target> <folder> [WIDGETS] [RECURSE] USES <targets>...)
function(qarv_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "WIDGETS;RECURSE" "" "USES")
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    if(arg_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${path}/*.cpp)
    endif()
    add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/pch_core.cpp)

    # A subsystem's ui folder is reached through the link of the subsystem.
    if(folder MATCHES "^platform/" OR NOT folder MATCHES "/ui$")
        set(root ${PROJECT_BINARY_DIR}/layers/${target})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${path} ${root}/${folder} SYMBOLIC)
        target_include_directories(${target} PUBLIC ${root})
    endif()

    if(arg_WIDGETS)
        target_link_libraries(${target} PUBLIC Qt6::Widgets ${arg_USES})
        target_precompile_headers(${target} REUSE_FROM pch_widgets)
    else()
        target_link_libraries(${target} PUBLIC Qt6::Core ${arg_USES})
        target_precompile_headers(${target} REUSE_FROM pch_core)
    endif()
endfunction()

# A subsystem is two layers: its rules and runs, and its windows.
function(qarv_subsystem name below)
    qarv_layer(${name} ${name} USES ${below})
    qarv_layer(${name}_ui ${name}/ui WIDGETS USES ${name} ${below}_ui)
endfunction()
