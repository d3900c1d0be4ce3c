#pragma once

// The tool windows of the playback subsystem.
#include "playback/chinese_speech.h"
#include "playback/english_speech.h"
#include "playback/recorder_window.h"
#include "playback/volume_window.h"
