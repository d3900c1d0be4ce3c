#pragma once

class Form1;

// "常速" (0) or "慢速" (1) under "播放速度" of the text-recall menu "英汉互译设置": the speed is
// applied to every speed menu, and this group's tick moves to the clicked item even when the
// backup engine refuses the change.
void YlSpeedSet_Click(Form1& w, int Index);
