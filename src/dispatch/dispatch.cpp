/*
 * Joins the events of the window's shared control arrays, its timers and its keyboard to the
 * handlers of this class. Each event gets a small lambda that forwards its arguments unchanged, so
 * the choice by index is made in the handlers.
 */
#include "dispatch/dispatch.h"

#include "app/form1.h"

// The lambdas hold this object's address, so it must stay in place and outlive the events of the
// window.
void Dispatch::connect()
{
    w.Timer25.Timer_ = [this](int index) { Timer25_Timer(index); };
    w.IconImage.MouseDown = [this](int i, int b, int s, double x, double y) { IconImage_MouseDown(i, b, s, x, y); };
    w.IconImage.MouseMove = [this](int i, int b, int s, double x, double y) { IconImage_MouseMove(i, b, s, x, y); };
    w.IconImage.MouseUp = [this](int i, int b, int s, double x, double y) { IconImage_MouseUp(i, b, s, x, y); };
    w.IconImage.DblClick = [this](int i) { IconImage_DblClick(i); };
    w.Label1.MouseDown = [this](int i, int b, int s, double x, double y) { Label1_MouseDown(i, b, s, x, y); };
    w.Label1.MouseMove = [this](int i, int b, int s, double x, double y) { Label1_MouseMove(i, b, s, x, y); };
    w.Label1.MouseUp = [this](int i, int b, int s, double x, double y) { Label1_MouseUp(i, b, s, x, y); };
    w.Picture7.Click = [this](int i) { Picture7_Click(i); };
    w.Picture7.MouseDown = [this](int i, int b, int s, double x, double y) { Picture7_MouseDown(i, b, s, x, y); };
    w.Picture7.MouseMove = [this](int i, int b, int s, double x, double y) { Picture7_MouseMove(i, b, s, x, y); };
    // KeyCode is taken by reference, as KeyAscii is below; a copy here would lose a change made by
    // the handler.
    w.KeyDown = [this](int& KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); };
    w.Command12.Click = [this](int i) { Command12_Click(i); };
    w.Label1.Click = [this](int i) { Label1_Click(i); };
    w.Image10.Click = [this](int i) { Image10_Click(i); };
    w.Text1.Change = [this](int i) { Text1_Change(i); };
    w.Text1.KeyPress = [this](int i, int& KeyAscii) { Text1_KeyPress(i, KeyAscii); };
    w.Text1.MouseUp = [this](int i, int b, int s, double x, double y) { Text1_MouseUp(i, b, s, x, y); };
}
