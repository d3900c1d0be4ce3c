#pragma once

// Elements of the main window's shared arrays on the dispatch panels, and the Timer25 jobs that dispatch runs.
constexpr int kFullTextKeyHelp = 267;  // Label1 "更多" of the full text
constexpr int kDictationKeyHelp = 74;  // Label1 "更多" of word dictation
constexpr int kFillInKeyHelp = 85;  // Label1 "更多" of word fill-in
constexpr int kReverseKeyHelp = 109;  // Label1 "更多" of reverse dictation
constexpr int kTypingKeyHelp = 155;  // Label1 "更多" of sentence typing
constexpr int kHoldRevealSentenceJob = 0;  // Timer25 the held reveal of the whole sentence
constexpr int kBackHoldRevealJob = 3;  // Timer25 the held whole-sentence reveal of reverse dictation
constexpr int kTypingNextRepeatJob = 15;  // Timer25 repeats the next letter of sentence typing while held
constexpr int kTypingBackRepeatJob = 16;  // Timer25 repeats the take-back of sentence typing while held
constexpr int kTypingNextHoldJob = 17;  // Timer25 starts the next-letter repeat after a hold
constexpr int kTypingBackHoldJob = 18;  // Timer25 starts the take-back repeat after a hold
constexpr int kWordNextHoldJob = 31;  // Timer25 starts the next-word repeat of word dictation after a hold
constexpr int kWordNextRepeatJob = 32;  // Timer25 repeats the next word of word dictation while held
constexpr int kRevealLettersHoldJob = 43;  // Timer25 starts the letter reveal of word fill-in after a hold
constexpr int kRevealLettersRepeatJob = 44;  // Timer25 reveals the fill-in word letter by letter while held
constexpr int kHideEdgeTipJob = 4;  // Timer25 hides the first/last-word tips
constexpr int kHideHoverTipJob = 7;  // Timer25 hides the last-sentence tips
