# Tests of the platform services; media_integration_test plays real files on the real backends.
list(APPEND PLATFORM_SERVICES_TESTS
    services_fixture.h media_player_test.cpp mci_device_test.cpp speech_test.cpp download_test.cpp
    services_test.cpp media_integration_test.cpp)
