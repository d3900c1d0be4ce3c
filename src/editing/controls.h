#pragma once

// Elements of the main window's shared arrays on the editing panels, and the Timer25 jobs that editing runs.
constexpr int kTimingEditor = 20;  // Picture7 "语音调整"
constexpr int kTimingStartLink = 124;  // Label1 "开始点："
constexpr int kTimingEndLink = 123;  // Label1 "结束点："
constexpr int kTimingBatchLink = 234;  // Label1 "批量调节>>"
constexpr int kTimingBatchCaption = 232;  // Label1 "从当前句至末句每句调节："
constexpr int kTimingSecondsCaption = 233;  // Label1 "秒"
constexpr int kTimingStartBox = 0;  // Text1 start seconds
constexpr int kTimingEndBox = 1;  // Text1 end seconds
constexpr int kTimingBatchBox = 7;  // Text1 seconds added to every later sentence
constexpr int kTimingBatchButton = 15;  // Command12 "修改"
constexpr int kTimingStartDown = 16;  // Command12 "-" of the start
constexpr int kTimingStartUp = 17;  // Command12 "+" of the start
constexpr int kTimingEndDown = 18;  // Command12 "-" of the end
constexpr int kTimingEndUp = 19;  // Command12 "+" of the end
constexpr int kTimingPlayButton = 20;  // Command12 "朗读"
constexpr int kTimingSaveButton = 21;  // Command12 "保存"
constexpr int kTimingCloseButton = 22;  // Command12 "×"
