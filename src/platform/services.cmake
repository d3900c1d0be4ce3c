# The platform services: media engines, recorder, speech, sounds, download, shell, settings
# store, clipboard and common dialogs.
list(APPEND PLATFORM_SERVICES_FILES
    media_backend.h media_backend.cpp qt_media_backend.h qt_media_backend.cpp
    fake_media_backend.h fake_media_backend.cpp media_player.h media_player.cpp
    wave_recorder.h wave_recorder.cpp mci_device.h mci_device.cpp mci_string.cpp
    speech.h speech.cpp sounds.h sounds.cpp download.h download.cpp shell.h shell.cpp
    settings_store.h settings_store.cpp clipboard.h clipboard.cpp common_dialog.h common_dialog.cpp)
