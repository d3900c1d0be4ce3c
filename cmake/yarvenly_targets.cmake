# What every target shares.
add_library(yv_options INTERFACE)
target_compile_features(yv_options INTERFACE cxx_std_20)
target_compile_options(yv_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_compile_definitions(yv_options INTERFACE
    QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
target_include_directories(yv_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(yv_options INTERFACE
    Qt6::Widgets Qt6::Multimedia Qt6::MultimediaWidgets Qt6::Network)
# The speech library is loaded when speech is first used; only its header is needed here.
target_include_directories(yv_options INTERFACE ${ESPEAK_INCLUDE_DIRS})

# An empty library that builds the precompiled Qt headers once for every folder.
add_library(yv_pch STATIC ${PROJECT_SOURCE_DIR}/src/pch.cpp)
target_link_libraries(yv_pch PUBLIC yv_options)
target_precompile_headers(yv_pch PRIVATE
    <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap> <QObject> <QWidget>
    <QPainter> <QFont> <QFontMetricsF> <QColor> <QEvent> <QTimer>
    <functional> <memory> <vector> <algorithm>)

# src/<name>/ becomes the object library yv_<name>.
function(yv_folder_library name)
    add_library(yv_${name} OBJECT ${ARGN})
    target_link_libraries(yv_${name} PUBLIC yv_options)
    target_precompile_headers(yv_${name} REUSE_FROM yv_pch)
    set_property(GLOBAL APPEND PROPERTY YV_FOLDERS yv_${name})
endfunction()

# One test binary per folder, registered with CTest and run offscreen.
function(yv_folder_tests name)
    add_executable(test_${name} ${ARGN})
    target_link_libraries(test_${name} PRIVATE yarvenly_core yv_test_support GTest::gtest GTest::gmock)
    target_precompile_headers(test_${name} REUSE_FROM yv_pch)
    add_test(NAME ${name} COMMAND test_${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_MEDIA_BACKEND=gstreamer;YV_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
        TIMEOUT 600)
endfunction()
