list(APPEND PLATFORM_CONTROLS_TESTS
    text_controls_test.cpp list_controls_test.cpp option_controls_test.cpp tree_view_test.cpp
    control_elements_test.cpp)
