#pragma once

// Elements of the main window's shared arrays on the wordcard panels, and the Timer25 jobs that wordcard runs.
constexpr int kHideWordPopupJob = 26;  // Timer25 hides the word card
constexpr int kBuildWordPopupJob = 33;  // Timer25 builds the word card
constexpr int kLookupWordJob = 38;  // Timer25 the dictionary entry of the word
constexpr int kDictationLevelTipJob = 48;  // Timer25 the word-level tip of word dictation
constexpr int kReverseLevelTipJob = 49;  // Timer25 the word-level tip of reverse dictation
constexpr int kHideLevelTipJob = 50;  // Timer25 hides the word-level tip
constexpr int kHideLevelTipJob2 = 53;  // Timer25 hides the word-level tip
constexpr int kCardPlaceMarker = 269;  // Label1 where the word card was placed, in the main window's twips
