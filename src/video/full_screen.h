#pragma once

class Form1;

// The menu item that switches full-screen video: refused with the backup engine, which cannot
// show it.
void AllScreen_Click(Form1& w);
