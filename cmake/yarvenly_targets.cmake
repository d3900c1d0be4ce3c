# What every target shares.
add_library(yv_options INTERFACE)
target_compile_features(yv_options INTERFACE cxx_std_20)
target_compile_options(yv_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_compile_definitions(yv_options INTERFACE
    QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
target_include_directories(yv_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(yv_options INTERFACE
    Qt6::Widgets Qt6::Multimedia Qt6::MultimediaWidgets Qt6::Network)
# YV_SANITIZE: every target of the build checks its memory use and undefined behaviour as it runs
# (AddressSanitizer and UBSan); the test build turns it on, the release program never. It compiles
# at -O1 with line tables only, which costs about what the unsanitized -O2 -g build does and keeps
# the reports' stacks readable.
option(YV_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(YV_SANITIZE)
    target_compile_options(yv_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -O1 -g1)
    target_link_options(yv_options INTERFACE -fsanitize=address,undefined)
    target_compile_definitions(yv_options INTERFACE YV_SANITIZED)
endif()
# The speech library's header (platform/speech.cpp); the core links the library.
target_include_directories(yv_options INTERFACE ${ESPEAK_INCLUDE_DIRS})

include(${CMAKE_CURRENT_LIST_DIR}/start_up_order.cmake)

# An empty library that builds the precompiled Qt headers once for every folder.
set(YV_PCH_HEADERS
    <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap> <QObject> <QWidget>
    <QPainter> <QFont> <QFontMetricsF> <QColor> <QEvent> <QTimer>
    <functional> <memory> <vector> <algorithm>)
add_library(yv_pch STATIC ${PROJECT_SOURCE_DIR}/src/pch.cpp)
target_link_libraries(yv_pch PUBLIC yv_options)
target_precompile_headers(yv_pch PRIVATE ${YV_PCH_HEADERS})

# src/<name>/ becomes the object library yv_<name>.
function(yv_folder_library name)
    add_library(yv_${name} OBJECT ${ARGN})
    target_link_libraries(yv_${name} PUBLIC yv_options)
    target_precompile_headers(yv_${name} REUSE_FROM yv_pch)
    set_property(GLOBAL APPEND PROPERTY YV_FOLDERS yv_${name})
endfunction()
