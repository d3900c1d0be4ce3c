# The windowed controls beyond the core: text boxes, lists, option buttons and sliders, the tree.
list(APPEND PLATFORM_CONTROLS_FILES
    text_controls.h text_controls.cpp
    list_controls.h list_controls.cpp
    option_controls.h option_controls.cpp
    tree_view.h tree_view.cpp)
