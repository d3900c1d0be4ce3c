# Window support the main window's chrome needs: ending the program, the mail link, the window
# system's state changes and the end of the session.
list(APPEND PLATFORM_CONTROLS_FILES window_support.h window_support.cpp)
